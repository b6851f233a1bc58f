/*
 * A fixture for these tests that inserts a small set of reference rows and provides a helper,
 * saveCard, which drives one card from a list window through a save. Each insert returns the new
 * row's id, and later inserts take those ids as foreign keys, so the constructor's order matters.
 * saveCard registers a show handler before it triggers "Изменить" or "Добавить". The handler
 * checks that the card's lookup data sets are open, fills the card, saves it and records whether
 * it asked to close. The PrintTo overloads make gtest print Qt strings as readable text.
 */
#pragma once
// A small plant for the tests of this folder, over the template without demo data: two departments
// and a warehouse, two positions, two roles, two workers, two contractors and one purchase request.
#include <functional>
#include <ostream>
#include <vector>

#include "data/list_form.h"
#include "test_db.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Puts each string of the list on its own line, so long lists stay readable when two of them
// differ in a failed check.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

class RefDataTest : public BaseDbTest {
protected:
    // Rows go in by dependency: departments first, then positions (which need a department),
    // roles, persons (which need a position, a department and a role), contractors, and last the
    // purchase request (which needs a contractor and a person).
    RefDataTest() {
        paintShop = insert("insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type) "
                           "values ('Цех покраски', 'Покраска', 0, -1, '')");
        // Only this department has a non-negative type and a non-empty s_type; the other two have
        // -1 and ''.
        rawStore = insert("insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type) "
                          "values ('Склад сырья', '', 0, 2, 'Склад сырья')");
        // The third department's id_parent is the first department's id, which gives the hierarchy
        // one nested level.
        cutting = insert(QStringLiteral("insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type) "
                                        "values ('Участок резки', '', %1, -1, '')").arg(paintShop));
        painter = insert(QStringLiteral("insert into hrms_staffpos.staffpos(s_caption, s_description, id_department) "
                                        "values ('Маляр', 'Покраска изделий', %1)").arg(paintShop));
        keeper = insert(QStringLiteral("insert into hrms_staffpos.staffpos(s_caption, s_description, id_department) "
                                       "values ('Кладовщик', '', %1)").arg(rawStore));
        // One role is active with no end date; the second is inactive and has an end date.
        master = insert("insert into adm_role.roles(s_name, s_caption, d_begin, b_active) values ('master', 'Мастер', '2024-01-10', true)");
        storeRole = insert("insert into adm_role.roles(s_name, s_caption, d_begin, d_end, b_active) "
                           "values ('store', 'Кладовщик', '2023-05-01', '2024-02-01', false)");
        ivanov = insertPerson("Иванов", "Иван", "Иванович", painter, paintShop, master);
        petrov = insertPerson("Петров", "Пётр", "Петрович", keeper, rawStore, storeRole);
        romashka = insert("insert into cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn) "
                          "values ('Ромашка', 'ООО \"Ромашка\"', '1027700132195', '7701234567')");
        // This contractor has an empty OGRN and INN, unlike the first.
        lyutik = insert("insert into cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn) "
                        "values ('Лютик', 'АО \"Лютик\"', '', '')");
        // Goes through exec rather than insert, so no id is kept; the row links the second
        // contractor to the second person.
        exec(QStringLiteral("insert into stk_purchase.purchase_doc(id_jur_person, id_person) values (%1, %2)").arg(lyutik).arg(petrov));
    }

    // "Изменить" on the row of `list` with this id, or "Добавить" for 0; `fill` is what the person
    // does in the card before "Записать". The card's drop-down lists (`lookups` of the card) are read
    // while it is open and closed after.
    bool closed = false;  // whether the card asked to close after "Записать"
    // The handler must be registered before onEdit or onAdd, because it runs while the card is
    // shown inside run. The lookup closing check afterwards reads the card from forms.get<Card>().
    template <class Card>
    void saveCard(ListForm& list, qint64 id, const std::function<void(Card&)>& fill,
                  const std::function<std::vector<const DataSet*>(const Card&)>& lookups = {}) {
        // With no lookups function the list is empty, so both lookup checks pass trivially.
        const auto lookupsOf = [&](const Card& card) { return lookups ? lookups(card) : std::vector<const DataSet*>{}; };
        // The list is opened so that locate can find the row by id.
        list.list().open();
        ui.onShow<Card>([&](Card& card) {
            for (const DataSet* lookup : lookupsOf(card)) EXPECT_TRUE(lookup->active()) << lookup->name().toStdString();
            fill(card);
            run([&] { card.onSave(); });
            // This is overwritten on every show, so it reflects only the latest card.
            closed = card.takeCloseRequest();
        });
        if (id) {
            // ASSERT inside a void function returns from saveCard, so onEdit is never run when the
            // id is not in the list.
            ASSERT_TRUE(list.list().locate("id", QString::number(id)));
            ASSERT_TRUE(run([&] { list.onEdit(); }));
        } else {
            ASSERT_TRUE(run([&] { list.onAdd(); }));
        }
        for (const DataSet* lookup : lookupsOf(forms.get<Card>()))
            EXPECT_FALSE(lookup->active()) << "the card closes " << lookup->name().toStdString();
    }

    // Appends " returning id" to the statement, so sql must be one insert without its own
    // returning clause; the scalar result becomes the new id.
    qint64 insert(const QString& sql) { return scalar(sql + QStringLiteral(" returning id")).toLongLong(); }
    qint64 insert(const char* sql) { return insert(QString::fromUtf8(sql)); }
    // The s_caption is the three name parts joined by spaces. arg(s, f, p) fills %1 to %3, and
    // each later arg fills the lowest remaining marker, so %4, %5 and %6 take pos, dep and role in
    // that order.
    qint64 insertPerson(const QString& s, const QString& f, const QString& p, qint64 pos, qint64 dep, qint64 role) {
        return insert(QStringLiteral("insert into cmn_contractor.person(s_caption, s_second_name, s_first_name, s_third_name, "
                                     "id_staffpos, id_department, id_role) values ('%1 %2 %3', '%1', '%2', '%3', %4, %5, %6)")
                          .arg(s, f, p)
                          .arg(pos)
                          .arg(dep)
                          .arg(role));
    }
    // Every id is set once by the constructor and used by tests to locate or compare rows.
    qint64 paintShop, rawStore, cutting, painter, keeper, master, storeRole, ivanov, petrov, romashka, lyutik;
};
