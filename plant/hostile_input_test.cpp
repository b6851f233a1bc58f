// Hostile input through the windows' boxes: every text of a corpus is pasted into a box (a paste
// passes the boxes' key rules, only their length limit holds), and the window's own button is
// pressed. Each text is either stored exactly as the box holds it (a number as the number it
// reads as), or refused with the program's own message and nothing written. A database error is a
// statement that changed its meaning or a check that is missing.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

#include "catalogue/item_card.h"
#include "catalogue/item_card_view.h"
#include "catalogue/item_list.h"
#include "catalogue/item_picker.h"
#include "catalogue/kind_card.h"
#include "catalogue/kind_card_view.h"
#include "catalogue/kind_list.h"
#include "data/datamodule.h"
#include "data/widgets/card_view.h"
#include "data/chooser.h"
#include "refdata/contractor_card.h"
#include "refdata/contractor_card_view.h"
#include "refdata/contractor_list.h"
#include "refdata/department_list.h"
#include "refdata/person_list.h"
#include "refdata/position_list.h"
#include "refdata/role_admin.h"
#include "refdata/role_list.h"
#include "refdata/department_card.h"
#include "refdata/department_card_view.h"
#include "refdata/person_card.h"
#include "refdata/person_card_view.h"
#include "purchasing/purchase_line_card.h"
#include "purchasing/purchase_line_card_view.h"
#include "requests/request_line_card.h"
#include "requests/request_line_card_view.h"
#include "routing/operation_card.h"
#include "routing/operation_card_view.h"
#include "routing/operation_type_card.h"
#include "routing/operation_type_card_view.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"
#include "routing/tech_process_list.h"
#include "shipping/transfer.h"
#include "shipping/transfer_view.h"
#include "shopfloor/work_record.h"
#include "shopfloor/work_record_entry.h"
#include "shopfloor/work_record_view.h"
#include "stock/receipt_line_card.h"
#include "stock/receipt_line_card_view.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_order_card_view.h"
#include "test_db.h"

namespace {

// The person: boxes noted, questions answered No (nothing more is done then).
class NotingUi : public Ui {
public:
    // Each box is kept as caption, a bar, then text, so a refusal is checked by its caption
    // prefix.
    QStringList boxes;
    void message(const QString& text, const QString& caption, Icon) override { boxes << caption + QLatin1Char('|') + text; }
    bool ask(const QString& text, const QString& caption, Icon) override {
        boxes << caption + QLatin1Char('|') + text;
        // Every question is answered No, so a save that asks first does nothing more.
        return false;
    }
    void showModal(Form& form) override { form.takeCloseRequest(); }
    void busy(bool) override {}
    void progress(int, int) override {}
};

// Quotes, a statement ended by a comment, backslashes, LIKE wildcards, mixed scripts, dollar
// quoting, a 300-character text over the 200 past which a refusal is accepted, and an empty and a
// blank text.
const QStringList kTexts = {
    QStringLiteral("O'Brien"),
    QStringLiteral("''; delete from cmn_department.department; --"),
    QStringLiteral("C:\\путь\\"),
    QStringLiteral("\\'; select 1; --"),
    QStringLiteral("100% _скидка_"),
    QStringLiteral("Cтaль"),  // Latin C and a among Cyrillic letters
    QStringLiteral("{x}=$$y$$;"),
    QString(300, QChar(0x429)),
    QString(),
    QStringLiteral("   "),
};

// An exponent, minus zero, a bare comma, several commas, a digit-group space, both separators, a
// value beyond 64 bits, letters, hex, full-width digits, empty and blank texts, a statement
// separator and a double minus.
const QStringList kNumbers = {
    QStringLiteral("1e308"), QStringLiteral("-0"),   QStringLiteral(","),    QStringLiteral("1,2,3"),
    QStringLiteral("1 000"), QStringLiteral("12,5"), QStringLiteral("12.5"), QStringLiteral("-5"),
    QStringLiteral("99999999999999999999"),          QStringLiteral("abc"),  QStringLiteral("0x1F"),
    QStringLiteral("１２"),  QString(),              QStringLiteral("   "),  QStringLiteral("5;1"),
    QStringLiteral("2--1"),  QStringLiteral("7"),
};

// Text must not be blank; OptionalText may be, and may then be stored empty; Number takes a
// decimal with a minus; WholeNumber only digits; Digits is stored as text, 0 when blank.
enum class Kind { Text, OptionalText, Number, WholeNumber, Digits };

// What a box's text means when it is a number a person would write: digits, one decimal comma or
// point, a minus in front. Empty when it is none.
QString numberMeant(const QString& held, Kind kind) {
    // "-12,5" matches and gives -12.5; "1,2,3", "1e308" and "0x1F" do not match and give an empty
    // text.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    // No minus here, so "-5" is no whole number.
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    const QString t = held.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");  // an empty number box reads as 0
    if (!(kind == Kind::Number ? decimal : whole).match(t).hasMatch()) return QString();
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.'));
}

// The box whose label reads `caption`.
QLineEdit* boxLabelled(QWidget& view, const QString& caption) {
    // findChildren searches all descendants; the first label with exactly that text wins, and a
    // buddy that is no QLineEdit gives nullptr.
    for (QLabel* label : view.findChildren<QLabel*>())
        if (label->text() == caption) return qobject_cast<QLineEdit*>(label->buddy());
    return nullptr;
}

class HostileInput : public DbTest {
protected:
    // noting is declared before desk, so it is built first and outlives it.
    NotingUi noting;
    Forms desk{dm, noting};

    struct Box {
        const char* window;
        QString label;
        Kind kind;
        QString stored;   // a query of the value written, as text (the newest row)
        QString written;  // a query of what changes when anything is written
        // The window ready for a new entry, its other boxes valid; its view, loaded.
        std::function<std::unique_ptr<CardView>()> open;
        // The window writes nothing and says nothing for a number not above 0 (it only puts the
        // focus back into the box).
        bool quietBelowOne = false;
    };

    // feed pastes every text of the corpus into one box, clicks save and judges the outcome as
    // refused, quiet, or written and checked against the box's kind.
    void feed(const Box& b, const QStringList& corpus) {
        for (const QString& typed : corpus) {
            SCOPED_TRACE((QStringLiteral("%1 «%2» <- «%3»").arg(QLatin1String(b.window), b.label, typed)).toStdString());
            // A fresh view for every text, so one text's outcome cannot leak into the next.
            std::unique_ptr<CardView> view = b.open();
            QLineEdit* box = boxLabelled(*view, b.label);
            ASSERT_NE(box, nullptr) << "no box labelled so";
            box->clear();
            // insert acts as a paste: the key rules are bypassed and only the box's length limit
            // can cut the text, so held is read back rather than taken from typed.
            box->insert(typed);
            const QString held = box->text();
            // Read before the click, so a change of any kind shows as a different value.
            const QString before = scalar(b.written);
            // Only boxes raised by this click count.
            noting.boxes.clear();
            view->saveButton->click();
            // A box quoting a database ERROR means the statement failed on the server instead of
            // the window refusing first.
            for (const QString& shown : noting.boxes)
                EXPECT_FALSE(shown.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive)) << shown.toStdString();
            const bool refused = !noting.boxes.isEmpty();
            if (refused) {
                EXPECT_EQ(scalar(b.written), before) << "refused, yet something was written";
                EXPECT_TRUE(noting.boxes.first().startsWith(QStringLiteral("Ошибка|")) ||
                            noting.boxes.first().startsWith(QStringLiteral("Внимание|")))
                    << noting.boxes.first().toStdString();
                // An ordinary text is never refused; a blank one only where the box is required, a
                // long one where it does not fit with the others.
                if (b.kind == Kind::Text || b.kind == Kind::OptionalText) {
                    EXPECT_TRUE((held.trimmed().isEmpty() && b.kind == Kind::Text) || held.size() > 200)
                        << noting.boxes.first().toStdString();
                }
                continue;
            }
            // Silence with no write is only right where the box allows it and the text means a
            // number at most 0: "-5" passes, "abc" fails.
            if (scalar(b.written) == before && b.quietBelowOne) {
                const QString meant = numberMeant(held, b.kind);
                EXPECT_TRUE(!meant.isEmpty() && meant.toDouble() <= 0) << "nothing written, nothing said";
                continue;
            }
            ASSERT_NE(scalar(b.written), before) << "neither written nor refused";
            const QString stored = scalar(b.stored);
            switch (b.kind) {
            case Kind::Text:
                // Text is stored exactly, leading and trailing blanks included.
                EXPECT_EQ(stored, held);
                break;
            case Kind::OptionalText:
                // A blank optional text may come back empty instead of as its blanks.
                EXPECT_TRUE(stored == held || (held.trimmed().isEmpty() && stored.isEmpty())) << stored.toStdString();
                break;
            case Kind::Digits:
                // Blank Digits read as 0; otherwise the trimmed text must come back as it was, "7"
                // as 7.
                EXPECT_EQ(stored, held.trimmed().isEmpty() ? QStringLiteral("0") : held.trimmed());
                break;
            default: {
                const QString meant = numberMeant(held, b.kind);
                // A write of a text that numberMeant reads as no number fails the test, since the
                // box should have refused it.
                ASSERT_FALSE(meant.isEmpty()) << "stored " << stored.toStdString() << " for what is no number";
                // The comparison is done in SQL as numeric, so 12.50 stored equals 12.5 meant; the
                // stored query runs as a subquery inside the parentheses.
                EXPECT_EQ(scalar(QStringLiteral("select case when (%1)::numeric = %2::numeric then 'yes' else 'no' end")
                                     .arg(b.stored, meant)),
                          QStringLiteral("yes"))
                    << "stored " << stored.toStdString();
            }
            }
        }
    }

    template <class V, class F>
    static std::unique_ptr<CardView> viewOf(F& logic) {
        auto v = std::make_unique<V>(logic);
        v->load();
        return v;
    }
};

TEST_F(HostileInput, ReferenceCards) {
    TForm31& department = desk.get<TForm31>();
    auto openDepartment = [&] {
        // prepareNew on every open makes each save a new department row, which the count query
        // then sees.
        department.prepareNew();
        return viewOf<TForm31View>(department);
    };
    // %1 is filled with the column, so one query serves each box of the window.
    const QString newestDepartment = QStringLiteral("select %1 from cmn_department.department order by id desc limit 1");
    feed({"TForm31", QStringLiteral("Наименование"), Kind::Text, newestDepartment.arg(QStringLiteral("s_caption")),
          QStringLiteral("select count(*) from cmn_department.department"), openDepartment},
         kTexts);
    // The required name is filled in so a blank description is not refused for it.
    feed({"TForm31", QStringLiteral("Описание"), Kind::OptionalText, newestDepartment.arg(QStringLiteral("s_description")),
          QStringLiteral("select count(*) from cmn_department.department"),
          [&] {
              auto v = openDepartment();
              boxLabelled(*v, QStringLiteral("Наименование"))->setText(QStringLiteral("Участок"));
              return v;
          }},
         kTexts);

    TForm14& contractor = desk.get<TForm14>();
    const QString newestContractor = QStringLiteral("select %1 from cmn_contractor.jur_person order by id desc limit 1");
    // The label text is matched exactly as the window spells it.
    feed({"TForm14", QStringLiteral("Полное ниамен."), Kind::Text, newestContractor.arg(QStringLiteral("s_full_caption")),
          QStringLiteral("select count(*) from cmn_contractor.jur_person"),
          [&] {
              contractor.prepareNew();
              return viewOf<TForm14View>(contractor);
          }},
         kTexts);

    TForm2& person = desk.get<TForm2>();
    feed({"TForm2", QStringLiteral("Фамилия"), Kind::Text,
          QStringLiteral("select s_second_name from cmn_contractor.person order by id desc limit 1"),
          QStringLiteral("select count(*) from cmn_contractor.person"),
          [&] {
              person.prepareNew();
              // The other fields are filled so only the surname decides.
              person.firstName = QStringLiteral("Иван");
              person.patronymic = QStringLiteral("Иванович");
              person.department = 3;
              person.position = 4;
              person.role = 3;
              return viewOf<TForm2View>(person);
          }},
         kTexts);

    TForm9& type = desk.get<TForm9>();
    feed({"TForm9", QStringLiteral("Операция"), Kind::Text,
          QStringLiteral("select s_caption from mnf_operation.operation_type order by id desc limit 1"),
          QStringLiteral("select count(*) from mnf_operation.operation_type"),
          [&] {
              type.Tag = 1;
              // The name and description are emptied so each open starts with no earlier text.
              type.name.clear();
              type.description.clear();
              return viewOf<TForm9View>(type);
          }},
         kTexts);
}

TEST_F(HostileInput, StoreCards) {
    // Receipt order № 4's lines: the stretch film at 215.
    TForm40& line = desk.get<TForm40>();
    auto openLine = [&] {
        // Every open starts a new line on order 4 with valid item, unit, quantity and price, so
        // only the box under test varies.
        line.prepareNew(4);
        line.itemId = 5;
        line.unitId = 1;
        line.item = QStringLiteral("Плёнка стрейч 500 мм");
        line.quantity = QStringLiteral("20");
        line.price = QStringLiteral("215");
        return viewOf<TForm40View>(line);
    };
    // The newest row of spec_in is the line just saved.
    const QString newestLine = QStringLiteral("select %1 from stk_stocks.spec_in order by id desc limit 1");
    for (const char* box : {"Количество:", "Цена:"})
        feed({"TForm40", QString::fromUtf8(box), Kind::Number,
              newestLine.arg(QString::fromUtf8(box) == QStringLiteral("Цена:") ? QStringLiteral("price")
                                                                                : QStringLiteral("cnt_gds")),
              QStringLiteral("select count(*) from stk_stocks.spec_in"), openLine},
             kNumbers);

    // The document number of receipt order № 4, changed: the statement writes it unquoted.
    TForm39& order = desk.get<TForm39>();
    // The stored value is read back from order 4 itself; the written query adds the row's xmin,
    // which changes on every update of the row, so saving the same number again still counts as
    // written.
    feed({"TForm39", QStringLiteral("Сопроводит. док-т:"), Kind::Digits,
          QStringLiteral("select id_accomp_doc from stk_stocks.stock_in where id=4"),
          QStringLiteral("select id_accomp_doc || '/' || xmin::text from stk_stocks.stock_in where id=4"),
          [&] {
              // Reopening and locating row 4 makes prepareChange read the values left by the
              // previous save.
              dm.stock_in.close();
              dm.stock_in.open();
              EXPECT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QStringLiteral("4")));
              order.prepareChange(dm.stock_in);
              return viewOf<TForm39View>(order);
          }},
         kNumbers + kTexts);

    // 1.5 mm sheet moved from the raw-material store to the blanks store.
    TForm73& transfer = desk.get<TForm73>();
    // The stock row's id is read once and used to find the row again after each refresh.
    const QString sheetRow = scalar(QStringLiteral("select id from stk_stocks.stock where id_stock=6 and id_ii=2"));
    dm.stock.open();
    // The stored query gives the amount moved, since every open resets the stock to 1350: moving
    // 12,5 leaves 1337.5, so it reads 12.5.
    feed({"TForm73", QStringLiteral("Кол-во для перемещения:"), Kind::Number,
          QStringLiteral("select 1350 - count from stk_stocks.stock where id_stock=6 and id_ii=2"),
          QStringLiteral("select count from stk_stocks.stock where id_stock=6 and id_ii=2"),
          [&] {
              // Each transfer starts from the same 1350 on hand.
              exec(QStringLiteral("update stk_stocks.stock set count=1350 where id_stock=6 and id_ii=2"));
              // refresh lets dm.stock see the count just reset in the database.
              dm.stock.refresh();
              EXPECT_TRUE(dm.stock.locate(QStringLiteral("id"), sheetRow));
              transfer.prepare(36, dm.stock);
              transfer.target = 7;
              transfer.onTargetCloseUp();
              return viewOf<TForm73View>(transfer);
          }},
         kNumbers);
}

TEST_F(HostileInput, RequestAndWorkRecordCards) {
    // A new line of a new request each time: 10 white shelves at 600.
    TForm44& requestLine = desk.get<TForm44>();
    QString request;
    auto openRequestLine = [&] {
        // A new request per open, its id taken from the insert's returning clause.
        request = scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) values (1, 23, "
                                        "current_date, current_date) returning id"));
        // Each line goes on the request just inserted.
        requestLine.prepareNew(request.toLongLong());
        requestLine.productId = 15;
        requestLine.materialId = 11;
        requestLine.painted = 1;
        requestLine.productName = QStringLiteral("Полка стеллажная ПС-800");
        requestLine.ralChoice = 6;
        requestLine.quantity = QStringLiteral("10");
        requestLine.price = QStringLiteral("600");
        return viewOf<TForm44View>(requestLine);
    };
    for (const char* box : {"Количество:", "Цена:"})
        feed({"TForm44", QString::fromUtf8(box), Kind::Number,
              QStringLiteral("select %1 from mnf_app.app_spec order by id desc limit 1")
                  .arg(QString::fromUtf8(box) == QStringLiteral("Цена:") ? QStringLiteral("price") : QStringLiteral("cnt")),
              QStringLiteral("select count(*) from mnf_app.app_spec"), openRequestLine, true},
             kNumbers);

    // Work on request № 3's brackets (deburring, 180 to go); the welder Фёдоров.
    TForm11& record = desk.get<TForm11>();
    auto openRecord = [&] {
        record.onClosed();
        // fillNew sets today's date and the other fields of a new record before its view is
        // loaded.
        fillNew(record, QDate::currentDate(),
                {17, 4, {11, QStringLiteral("Фёдоров Роман Алексеевич")}, QStringLiteral("1"), QStringLiteral("1")});
        return viewOf<TForm11View>(record);
    };
    const QString newestRecord = QStringLiteral("select %1 from accounts_dep.smena order by id desc limit 1");
    // Кол-во takes a decimal, Брак and Время only whole digits.
    const struct {
        const char* label;
        Kind kind;
        const char* column;
    } boxes[] = {{"Кол-во", Kind::Number, "kol_vo"}, {"Брак", Kind::WholeNumber, "brak"}, {"Время", Kind::WholeNumber, "time"}};
    for (const auto& b : boxes)
        feed({"TForm11", QString::fromUtf8(b.label), b.kind, newestRecord.arg(QLatin1String(b.column)),
              QStringLiteral("select count(*) from accounts_dep.smena"), openRecord},
             kNumbers);
}

TEST_F(HostileInput, CatalogueRoutingAndPurchaseCards) {
    // A new item each time: a shelf of kind 5, type 2, in pieces.
    TForm7& item = desk.get<TForm7>();
    auto openItem = [&] {
        item.prepareNew();
        item.kind = 5;
        item.type = 2;
        item.unit = 4;
        item.marka = QStringLiteral("Полка");
        // All five number fields get 1, so each number box is tried with the others valid.
        item.massa = item.width = item.thick = item.massa_kg = item.ral_cons = QStringLiteral("1");
        return viewOf<TForm7View>(item);
    };
    const QString newestItem = QStringLiteral("select %1 from cmn_inventory_items.inventory_items order by id desc limit 1");
    const QString items = QStringLiteral("select count(*) from cmn_inventory_items.inventory_items");
    // The name and the number boxes share openItem and the same count query of items.
    feed({"TForm7", QStringLiteral("Наименование"), Kind::Text, newestItem.arg(QStringLiteral("marka")), items, openItem}, kTexts);
    const struct {
        const char* label;
        const char* column;
    } itemNumbers[] = {{"Расх. МТР", "massa"}, {"Длина (мм)", "width"}, {"Толщина (мм)", "thick"}, {"Масса", "massa_kg"},
                       {"Расх. краски", "ral_cons"}};
    for (const auto& n : itemNumbers)
        feed({"TForm7", QString::fromUtf8(n.label), Kind::Number, newestItem.arg(QLatin1String(n.column)), items, openItem},
             kNumbers);

    TForm29& kind = desk.get<TForm29>();
    feed({"TForm29", QStringLiteral("Наименование"), Kind::Text,
          QStringLiteral("select s_caption from cmn_inventory_items.nomenclature order by id desc limit 1"),
          QStringLiteral("select count(*) from cmn_inventory_items.nomenclature"),
          [&] {
              kind.prepareNew();
              // kind.department is set so the kind's name is the only thing left to vary.
              kind.department = 6;
              return viewOf<TForm29View>(kind);
          }},
         kTexts);

    // A new operation of tech process № 5 each time: type 1 at price 1.
    TForm33& tp = desk.get<TForm33>();
    // The tech process and its item are set on TForm33, and the operation list is bound to it,
    // before the operation window opens.
    tp.tpId = 5;
    tp.itemId = scalar(QStringLiteral("select id_inventory_items from mnf_proc_tech.proc_tech where id=5")).toLongLong();
    dm.operation.setParam(QStringLiteral("id_proc_tech"), qint64(5));  // the list the window shows, read after each save
    TForm10& operation = desk.get<TForm10>();
    auto openOperation = [&] {
        operation.prepareNew();
        operation.typeId = 1;
        operation.resultKind = 0;
        operation.position = QStringLiteral("1");
        operation.price = QStringLiteral("1");
        return viewOf<TForm10View>(operation);
    };
    const QString newestOperation = QStringLiteral("select %1 from mnf_operation.operation order by id desc limit 1");
    const QString operations = QStringLiteral("select count(*) from mnf_operation.operation");
    // The position may be negative, as it always could: it only orders the operations.
    feed({"TForm10", QStringLiteral("№ по порядку"), Kind::Number, newestOperation.arg(QStringLiteral("orderby")), operations,
          openOperation},
         kNumbers);
    // The price box gets the same corpus and the same fresh operation.
    feed({"TForm10", QStringLiteral("Цена"), Kind::Number, newestOperation.arg(QStringLiteral("price")), operations,
          openOperation},
         kNumbers);

    // The operation type's description has no box limit: a text beyond its column is refused.
    TForm9& type = desk.get<TForm9>();
    // 4000 is the longest description accepted; one more character must be refused with the exact
    // message and no row added.
    for (const int length : {4000, 4001}) {
        SCOPED_TRACE(length);
        type.prepareNew();
        type.name = QStringLiteral("Зачистка");
        type.description = QString(length, QChar(0x429));
        // Counted before the save, so the refused length can be shown to add no row.
        const QString before = scalar(QStringLiteral("select count(*) from mnf_operation.operation_type"));
        noting.boxes.clear();
        // run is expected to return true both times; the refusal shows only as a box.
        EXPECT_TRUE(desk.run([&] { type.onSave(); }));
        if (length == 4000) {
            EXPECT_TRUE(noting.boxes.isEmpty()) << noting.boxes.join(QLatin1Char('\n')).toStdString();
            // The stored description is measured to show all 4000 characters arrived.
            EXPECT_EQ(scalar(QStringLiteral("select length(s_description) from mnf_operation.operation_type order by id desc limit 1")),
                      QStringLiteral("4000"));
        } else {
            EXPECT_EQ(noting.boxes, QStringList{QStringLiteral(
                                        "Ошибка|В поле \"Описание\" помещается не больше 4000 знаков, а введено 4001.")});
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from mnf_operation.operation_type")), before);
        }
    }

    // A new line of a new purchase request each time: 30 of the 1.5 mm sheet at 95.
    TForm63& purchaseLine = desk.get<TForm63>();
    auto openPurchaseLine = [&] {
        // A new purchase request per open, so every line has a fresh document.
        const QString request =
            scalar(QStringLiteral("insert into stk_purchase.purchase_doc(id_person) values (23) returning id"));
        purchaseLine.prepareNew(request.toLongLong());
        purchaseLine.materialId = 2;
        purchaseLine.materialName = QStringLiteral("Лист х/к 1,5 мм 1250×2500");
        purchaseLine.quantity = QStringLiteral("30");
        purchaseLine.price = QStringLiteral("95");
        return viewOf<TForm63View>(purchaseLine);
    };
    for (const char* box : {"Количество:", "Цена:"})
        feed({"TForm63", QString::fromUtf8(box), Kind::Number,
              QStringLiteral("select %1 from stk_purchase.purchase_spec order by id desc limit 1")
                  .arg(QString::fromUtf8(box) == QStringLiteral("Цена:") ? QStringLiteral("gds_price") : QStringLiteral("cnt")),
              QStringLiteral("select count(*) from stk_purchase.purchase_spec"), openPurchaseLine, true},
             kNumbers);
}

// Every list's search box matches what is typed literally: % and _ are no wildcards, a quote or a
// backslash is a character like any other. The typed text comes back on the rows it names.
TEST_F(HostileInput, SearchBoxesMatchLiterally) {
    // Each list is paired with a text known to find rows in its data.
    const struct {
        ListForm* list;
        QString known;  // a text the box finds
    } lists[] = {
        {&desk.get<TForm34>(), QStringLiteral("Маркет")},     {&desk.get<TForm5>(), QStringLiteral("Фёд")},
        {&desk.get<TForm30>(), QStringLiteral("Склад")},      {&desk.get<TForm26>(), QStringLiteral("Свар")},
        {&desk.get<TForm32>(), QStringLiteral("Мастер")},     {&desk.get<TForm28>(), QStringLiteral("Труб")},
        {&desk.get<TForm3>(), QStringLiteral("Полка")},       {&desk.get<TForm8>(), QStringLiteral("Свар")},
        {&desk.get<TForm4>(), QStringLiteral("Полка")},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list->Caption.toStdString());
        l.list->list().open();
        // Taken as wildcards, % or _ would match every row; a count of 0 shows they are matched as
        // characters, and the quotes and backslash are searched for as they are.
        for (const QString& typed : {QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("'"), QStringLiteral("\\"),
                                     QStringLiteral("' or ''='"), QStringLiteral("%' --")}) {
            l.list->search = typed;
            // run is expected to return true for every hostile text, so none of them raises an
            // error.
            EXPECT_TRUE(desk.run([&] { l.list->onSearch(); })) << typed.toStdString();
            EXPECT_EQ(l.list->list().recordCount(), 0) << typed.toStdString();
        }
        // The known text must find rows, so the zero counts above come from literal matching and
        // not from a search that never finds anything.
        l.list->search = l.known;
        EXPECT_TRUE(desk.run([&] { l.list->onSearch(); }));
        EXPECT_GT(l.list->list().recordCount(), 0) << l.known.toStdString();
        // The search is cleared and run once more before the list is closed.
        l.list->search.clear();
        EXPECT_TRUE(desk.run([&] { l.list->onSearch(); }));
        l.list->list().close();
    }
}

}  // namespace
