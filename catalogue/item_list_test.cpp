// The catalogue TForm3 with its card TForm7, over the demo plant.
#include <gtest/gtest.h>

#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "routing/tech_process_list.h"
#include "test_db.h"

namespace {

// Each test opens the registered TForm3 over the demo plant and drives its handlers inside `run`.
// It then checks the statements collected by `sent()` and what the database holds afterwards.
class Catalogue : public DbTest {
protected:
    // This is the same instance every test reaches through `forms`, so state left on it (Tag,
    // presetKind) can still be checked after the window closes.
    TForm3& list = forms.get<TForm3>();
    // The shared dataset TForm3 lists. Tests move its current row and read its text, filter and
    // sort directly.
    DataSet& items = dm.inventory_items;

    // What the main menu does: mode 0, add and delete shown, the window opens its list itself.
    void openFromMenu(std::function<void(TForm3&)> inside) {
        // The callback is registered first and runs once the window is shown. showFromMenu then
        // opens it in mode 0 with add and delete visible, so checks after openFromMenu returns see
        // the catalogue closed.
        ui.onShow<TForm3>(std::move(inside));
        list.showFromMenu();
    }
    // ASSERT inside this void helper only leaves the helper, so a missing name fails the test
    // while the caller carries on.
    void goTo(const QString& marka) { ASSERT_TRUE(items.locate(QStringLiteral("marka"), marka)) << marka.toStdString(); }
    QStringList visibleMarkas() {
        QStringList out;
        // Record numbers start at 1 here. The walk leaves the current row on the last record.
        for (int r = 1; r <= items.recordCount(); ++r) {
            items.setRecNo(r);
            out << items.text(QStringLiteral("marka"));
        }
        // Sorted so that the comparison ignores whatever sort the list has.
        out.sort();
        return out;
    }
};

// Each case fills a new card and saves it. The one statement sent trims the name, reads decimal
// commas as points (1,25 becomes 1.25) and writes empty numbers as 0. The kind comes from
// presetKind (5) or is 0, and ral follows the paint consumption: 0,5 gives 1, while empty or 0
// gives 0.
TEST_F(Catalogue, NewItemStatementCarriesThePaintedFlagAndNormalisedNumbers) {
    struct Case {
        const char* what;
        QString marka, massa, width, thick, massa_kg, ral_cons;
        qint64 presetKind;
        QString statement;
        bool painted;
    };
    const Case cases[] = {
        {"only the name, type and unit", QStringLiteral("Болт М8"), "", "", "", "", "", -1,
         QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
                        "id_msm, ral_cons,massa_kg)VALUES('Болт М8' , 0, 0, 2, 0, 0, 0::t_boolean, 4, 0, 0)"),
         false},
        {"paint with a decimal comma, kind preset", QStringLiteral("  Полка ПС-1000  "), QStringLiteral("1,25"),
         QStringLiteral("1000"), QStringLiteral("0.8"), QStringLiteral("3,9"), QStringLiteral("0,5"), 5,
         QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
                        "id_msm, ral_cons,massa_kg)VALUES('Полка ПС-1000' , 5, 1.25, 2, 1000, 0.8, 1::t_boolean, 4, 0.5, 3.9)"),
         true},
        {"zero paint is unpainted", QStringLiteral("Кронштейн КР-300"), "", "", "", "", QStringLiteral("0"), -1,
         QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
                        "id_msm, ral_cons,massa_kg)VALUES('Кронштейн КР-300' , 0, 0, 2, 0, 0, 0::t_boolean, 4, 0, 0)"),
         false},
        {"an apostrophe stays text", QStringLiteral("Болт 'М10'"), "", "", "", "", "", -1,
         QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
                        "id_msm, ral_cons,massa_kg)VALUES('Болт ''М10''' , 0, 0, 2, 0, 0, 0::t_boolean, 4, 0, 0)"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so that `sent()` holds only this case's insert.
        clearSent();
        openFromMenu([&](TForm3& f) {
            // Set before onAdd so the new card starts with this kind; -1 leaves id_nom at 0.
            f.presetKind = c.presetKind;
            ui.onShow<TForm7>([&](TForm7& card) {
                // Tag 1 marks a card opened for a new item; a change opens it with 2.
                EXPECT_EQ(card.Tag, 1);
                EXPECT_TRUE(card.marka.isEmpty());
                card.marka = c.marka;
                card.massa = c.massa;
                card.width = c.width;
                card.thick = c.thick;
                card.massa_kg = c.massa_kg;
                card.ral_cons = c.ral_cons;
                // Type and unit are required. The values 2 and 4 appear as id_type 2 and id_msm 4
                // in the statement.
                card.type = 2;
                card.unit = 4;
                EXPECT_TRUE(run([&] { card.onSave(); }));
                // A successful save asks the card to close.
                EXPECT_TRUE(card.takeCloseRequest());
            });
            EXPECT_TRUE(run([&] { f.onAdd(); }));
            EXPECT_TRUE(items.active()) << "the list is shown again after the card";
        });
        EXPECT_EQ(sent(), QStringList{c.statement});
        // The stored name is looked up the way the statement wrote it: trimmed, with each
        // apostrophe doubled (Болт 'М10' becomes 'Болт ''М10''').
        const QString name = c.marka.trimmed().replace(QLatin1Char('\''), QStringLiteral("''"));
        // Casting the boolean to text yields 'true' or 'false'. This checks the flag the database
        // stored, not only the text that was sent.
        EXPECT_EQ(scalar(QStringLiteral("select ral::text from cmn_inventory_items.inventory_items where marka='%1'").arg(name)),
                  c.painted ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

// The change card shows numbers with decimal commas (0,8 and 3,1) along with the row's kind, type
// and unit. The UPDATE writes them back with points and targets the id the card was opened on
// (15).
TEST_F(Catalogue, ChangeShowsTheRowInTheCardAndWritesItBack) {
    openFromMenu([&](TForm3& f) {
        goTo(QStringLiteral("Полка стеллажная ПС-800"));
        const int row = items.recNo();
        ui.onShow<TForm7>([&](TForm7& card) {
            EXPECT_EQ(card.Tag, 2);
            EXPECT_EQ(card.marka, QStringLiteral("Полка стеллажная ПС-800"));
            EXPECT_EQ(card.massa, QStringLiteral("1"));
            EXPECT_EQ(card.width, QStringLiteral("800"));
            EXPECT_EQ(card.thick, QStringLiteral("0,8"));
            EXPECT_EQ(card.massa_kg, QStringLiteral("3,1"));
            EXPECT_EQ(card.ral_cons, QStringLiteral("0,12"));
            EXPECT_EQ(card.kind, 5);
            EXPECT_EQ(card.type, 2);
            EXPECT_EQ(card.unit, 4);
            EXPECT_TRUE(card.nomenclature.active() && card.ii_type.active() && card.msm.active());
            card.ral_cons.clear();  // no longer painted
            // The list beneath moves on meanwhile (read again by another window): the card still
            // changes the row it was opened on.
            goTo(QStringLiteral("Кронштейн КР-250"));
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        // After the change the list stands again on the edited row, even though it was moved away
        // while the card was open.
        EXPECT_EQ(items.recNo(), row);
        EXPECT_EQ(items.text(QStringLiteral("marka")), QStringLiteral("Полка стеллажная ПС-800"));
        EXPECT_FALSE(forms.get<TForm7>().ii_type.active()) << "the card's lookups are closed after it";
    });
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          "UPDATE cmn_inventory_items.inventory_items SET marka='Полка стеллажная ПС-800', massa=1, "
                          "id_nom=5, id_type=2, width=800, thick=0.8, ral=0::t_boolean, id_msm=4, ral_cons=0, "
                          "massa_kg=3.1 where id=15")});
    // Clearing the consumption stored ral as false and ral_cons as 0.
    EXPECT_EQ(scalar(QStringLiteral("select ral::text || ' ' || ral_cons from cmn_inventory_items.inventory_items where id=15")),
              QStringLiteral("false 0"));
}

// Each case starts from a card that would save and spoils one field. The card must show the
// message, stay open and send no statement.
TEST_F(Catalogue, CardRefusesWhatCannotBeStoredAndSendsNothing) {
    struct Case {
        const char* what;
        std::function<void(TForm7&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {"blank name", [](TForm7& c) { c.marka = QStringLiteral("   "); }, kAllFieldsRequired},
        {"no type", [](TForm7& c) { c.type.reset(); }, kAllFieldsRequired},
        {"no unit", [](TForm7& c) { c.unit.reset(); }, kAllFieldsRequired},
        {"pasted paint consumption", [](TForm7& c) { c.ral_cons = QStringLiteral("1,2,3"); },
         QStringLiteral("В поле \"Расх. краски\" должно быть число, а введено \"1,2,3\".")},
        {"letters in the length", [](TForm7& c) { c.width = QStringLiteral("abc"); },
         QStringLiteral("В поле \"Длина (мм)\" должно быть число, а введено \"abc\".")},
        {"two points in the weight", [](TForm7& c) { c.massa_kg = QStringLiteral("1.2.3"); },
         QStringLiteral("В поле \"Масса\" должно быть число, а введено \"1.2.3\".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        openFromMenu([&](TForm3& f) {
            ui.onShow<TForm7>([&](TForm7& card) {
                card.marka = QStringLiteral("Шайба");
                // Type 0 and unit 1 count as chosen values. Only reset() leaves them empty and
                // triggers kAllFieldsRequired.
                card.type = 0;
                card.unit = 1;
                card.ral_cons = QStringLiteral("0,1");
                // Applied after the baseline so that it overrides the one field under test.
                c.spoil(card);
                // The expected error is registered before the save that raises it.
                ui.expectError(c.message);
                EXPECT_TRUE(run([&] { card.onSave(); }));
                EXPECT_FALSE(card.takeCloseRequest()) << "the card stays open";
            });
            EXPECT_TRUE(run([&] { f.onAdd(); }));
        });
        EXPECT_TRUE(sent().isEmpty()) << sent().join(QLatin1Char('\n')).toStdString();
    }
    // Checked once after all cases: none of them inserted the item.
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where marka='Шайба'")), 0);
}

// A new card starts with the type and unit the card last showed (2 and 4 from КР-250), even when
// that card was cancelled. It has no kind unless presetKind is set.
TEST_F(Catalogue, NewItemStartsWithTheLastTypeAndUnitAndThePresetKind) {
    openFromMenu([&](TForm3& f) {
        goTo(QStringLiteral("Кронштейн КР-250"));
        ui.onShow<TForm7>();  // looked at, closed with "Отмена"
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        ui.onShow<TForm7>([](TForm7& card) {
            EXPECT_TRUE(card.marka.isEmpty() && card.ral_cons.isEmpty() && card.massa_kg.isEmpty());
            EXPECT_EQ(card.type, 2);
            EXPECT_EQ(card.unit, 4);
            EXPECT_FALSE(card.kind.has_value());
        });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
        // Set while the window is open, it applies to the next add.
        f.presetKind = 6;
        ui.onShow<TForm7>([](TForm7& card) { EXPECT_EQ(card.kind, 6); });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
    });
    EXPECT_EQ(list.presetKind, -1) << "closing the catalogue forgets the preset kind";
    // The shared list is closed together with the window.
    EXPECT_FALSE(items.active());
}

// Search filters the loaded rows on the client, and typed text matches regardless of case. A quote
// and a percent sign do not break the filter and match nothing. Clearing the box brings back the
// filter tp_cnt>0.
TEST_F(Catalogue, SearchKeepsItemsWithATechProcessOrAMatchingKind) {
    struct Step {
        QString typed;
        QStringList shown;
    };
    const QStringList withTechProcess = {
        QStringLiteral("Заготовка кронштейна 250"), QStringLiteral("Заготовка панели 600×400"),
        QStringLiteral("Заготовка полки 800×400"),  QStringLiteral("Заготовка стойки 1800"),
        QStringLiteral("Кронштейн КР-250"),         QStringLiteral("Панель перфорированная ПП-600"),
        QStringLiteral("Полка стеллажная ПС-800"),  QStringLiteral("Стойка стеллажа СТ-1800"),
        QStringLiteral("Стойка стеллажа оцинкованная СТ-1800Ц")};
    const Step steps[] = {
        // Sheet has no tech process, but its kind "Металлопрокат листовой" contains the text.
        {QStringLiteral("лист"), {QStringLiteral("Лист х/к 0,8 мм 1250×2500"), QStringLiteral("Лист х/к 1,5 мм 1250×2500")}},
        {QStringLiteral("СТОЙКА"), {QStringLiteral("Стойка стеллажа СТ-1800"), QStringLiteral("Стойка стеллажа оцинкованная СТ-1800Ц")}},
        {QStringLiteral("O'Brien %"), {}},
        // Cleared: only the items with a tech process are left.
        {QString(), withTechProcess},
    };
    openFromMenu([&](TForm3& f) {
        // The list loads every item except id 0.
        const int all = items.recordCount();
        EXPECT_EQ(all, count(QStringLiteral("cmn_inventory_items.inventory_items where id<>0")));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed.toStdString());
            // search holds the box text; onSearch applies it.
            f.search = s.typed;
            EXPECT_TRUE(run([&] { f.onSearch(); }));
            EXPECT_EQ(visibleMarkas(), s.shown);
        }
        // With the box empty, the filter that remains is the tech-process one.
        EXPECT_EQ(items.filter(), QStringLiteral("tp_cnt>0"));
    });
    EXPECT_TRUE(sent().isEmpty()) << "searching never asks the server";
}

// Clicking "marka" or "s_nom" sorts by that field, with the other as an ascending tie-break, and a
// click on "cost_price" changes nothing. Trace: marka, s_nom ASC → marka DESC, s_nom ASC → marka,
// s_nom ASC → s_nom DESC, marka ASC → unchanged → s_nom, marka ASC.
TEST_F(Catalogue, TitleClicksToggleTheSort) {
    struct Click {
        QString field, sort, first;
    };
    const Click clicks[] = {
        {QStringLiteral("marka"), QStringLiteral("marka DESC, s_nom ASC"), QStringLiteral("Труба профильная 40×20×1,5")},
        {QStringLiteral("marka"), QStringLiteral("marka, s_nom ASC"), QStringLiteral("Заготовка кронштейна 250")},
        {QStringLiteral("s_nom"), QStringLiteral("s_nom DESC, marka ASC"), QStringLiteral("Труба профильная 20×20×1,5")},
        {QStringLiteral("cost_price"), QStringLiteral("s_nom DESC, marka ASC"), QStringLiteral("Труба профильная 20×20×1,5")},
        {QStringLiteral("s_nom"), QStringLiteral("s_nom, marka ASC"), QStringLiteral("Плёнка стрейч 500 мм")},
    };
    openFromMenu([&](TForm3& f) {
        EXPECT_EQ(items.sort(), QStringLiteral("marka, s_nom ASC"));
        for (const Click& c : clicks) {
            EXPECT_TRUE(run([&] { f.onTitleClick(c.field); }));
            EXPECT_EQ(items.sort(), c.sort);
            // The first row confirms that the dataset really reordered, not only its sort text.
            items.first();
            EXPECT_EQ(items.text(QStringLiteral("marka")), c.first) << c.sort.toStdString();
        }
    });
}

// Deleting asks first. "No" sends nothing, and "yes" removes an unused item. An item a tech
// process uses as material is refused by the database with an error naming proc_tech.
TEST_F(Catalogue, DeleteAsksAndTheDatabaseGuardsUsedItems) {
    exec(QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_type, id_msm) values ('Лишний', 0, 1)"));
    openFromMenu([&](TForm3& f) {
        goTo(QStringLiteral("Лишний"));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, false);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        // The insert made through exec is not among the statements the form sent.
        EXPECT_TRUE(sent().isEmpty());
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_FALSE(items.locate(QStringLiteral("marka"), QStringLiteral("Лишний")));

        // Sheet is the material of tech processes.
        goTo(QStringLiteral("Лист х/к 0,8 мм 1250×2500"));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        ui.expectMessageContaining(QStringLiteral("proc_tech"), QStringLiteral("Ошибка"), Icon::Error);
        // run reports false here, where the handler ended in the database error.
        EXPECT_FALSE(run([&] { f.onDelete(); }));
    });
    // The sheet (id 1) is still stored, and the unused item is gone.
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where id=1")), 1);
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where marka='Лишний'")), 0);
}

// The "..." cell opens TForm4 in mode 2 for the current item (id 15), with proc_tech showing only
// its one process. After it closes, TForm4's Tag is back to 0 and proc_tech is closed and
// unfiltered.
TEST_F(Catalogue, CellButtonShowsTheTechProcessesOfTheItem) {
    openFromMenu([&](TForm3& f) {
        goTo(QStringLiteral("Полка стеллажная ПС-800"));
        ui.onShow<TForm4>([&](TForm4& tp) {
            EXPECT_EQ(tp.Tag, 2);
            EXPECT_EQ(tp.itemId, 15);
            EXPECT_EQ(tp.itemMarka, QStringLiteral("Полка стеллажная ПС-800"));
            ASSERT_EQ(dm.proc_tech.recordCount(), 1);
            EXPECT_EQ(dm.proc_tech.text(QStringLiteral("id")), QStringLiteral("5"));
        });
        EXPECT_TRUE(run([&] { f.onTechProcesses(); }));
        EXPECT_EQ(forms.get<TForm4>().Tag, 0);
        EXPECT_FALSE(dm.proc_tech.active());
        EXPECT_FALSE(dm.proc_tech.filtered());
    });
}

// chooseItem runs the catalogue in mode 44 over a changed text and filter. A row the accept rule
// refuses shows the error and keeps the window open, while an accepted row is handed over once and
// closes it. Afterwards the shared list and the catalogue's commands are as they were before.
TEST_F(Catalogue, ChooserHandsTheRowBackOrStaysOpen) {
    std::vector<ChosenItem> handed;
    // The list as another window left it: its own text, a filter switched off, a sort.
    const QString ownText = items.sql();
    // A caller's filter, left switched off, and a sort, all of which chooseItem must restore.
    items.setFilter(QStringLiteral("id_nom=3"));
    items.setFiltered(false);
    items.setSort(QStringLiteral("marka DESC"));
    ui.onShow<TForm3>([&](TForm3& f) {
        // While choosing, Tag carries the mode.
        EXPECT_EQ(f.Tag, 44);
        EXPECT_TRUE(items.filtered()) << "the chooser's filter is on";
        // A request line needs a product with a tech process.
        goTo(QStringLiteral("Лист х/к 1,5 мм 1250×2500"));
        ui.expectError(QStringLiteral("Техпроцесс не найден!"));
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_FALSE(f.takeCloseRequest());
        EXPECT_TRUE(handed.empty());

        // While choosing, the "..." cell opens no tech processes.
        EXPECT_FALSE(f.techProcessesAvailable());
        // Opens nothing while choosing.
        EXPECT_TRUE(run([&] { f.onTechProcesses(); }));

        goTo(QStringLiteral("Полка стеллажная ПС-800"));
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_TRUE(f.takeCloseRequest());
    });
    // A request line needs a product with a tech process: the caller's rule.
    const bool chosen = list.chooseItem({44, QString(ownText).replace(QStringLiteral("order by ii.marka"), QStringLiteral("order by ii.id")),
                                         QStringLiteral("tp_cnt>=0"),
                                         [&](const ChosenItem& item) {
                                             handed.push_back(item);
                                             return true;
                                         },
                                         [&](const ChosenItem& item) { return list.hasTechProcess(item); }});
    EXPECT_TRUE(chosen);
    // The catalogue and its shared list are as they were.
    EXPECT_EQ(list.Tag, 0);
    EXPECT_EQ(list.editCaption, QStringLiteral("Изменить"));
    EXPECT_TRUE(list.addVisible && list.deleteVisible);
    EXPECT_EQ(items.sql(), ownText);
    EXPECT_EQ(items.filter(), QStringLiteral("id_nom=3"));
    EXPECT_FALSE(items.filtered());
    EXPECT_EQ(items.sort(), QStringLiteral("marka DESC"));
    // Only the accepted row was handed over; the refused sheet never reached take.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].id, 15);
    EXPECT_EQ(handed[0].marka, QStringLiteral("Полка стеллажная ПС-800"));
    EXPECT_EQ(handed[0].id_msm, 4);
    EXPECT_EQ(handed[0].s_identification, QStringLiteral("шт"));
    // ral 1 and id_gds 11 come from the shelf's paint flag and the source material of its tech
    // process.
    EXPECT_EQ(handed[0].ral, 1);
    EXPECT_EQ(handed[0].id_gds, 11);

    // A mode nobody registered does nothing.
    list.Tag = 63;
    ui.onShow<TForm3>([&](TForm3& f) {
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_FALSE(f.takeCloseRequest());
    });
    // Showing the catalogue runs the callback above. There onEdit neither closes the window nor
    // hands anything over.
    forms.ui().showModal(list);
    EXPECT_EQ(handed.size(), 1u);
}

// A search matching nothing empties the list. Edit, delete and the "..." cell then do nothing and
// send no statement.
TEST_F(Catalogue, CommandsOnAnEmptyListDoNothing) {
    openFromMenu([&](TForm3& f) {
        f.search = QStringLiteral("нет такого");
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        ASSERT_TRUE(items.isEmpty());
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_TRUE(run([&] { f.onTechProcesses(); }));
    });
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
