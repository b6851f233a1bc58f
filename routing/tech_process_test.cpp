// Tech processes: the list TForm4, one tech process TForm33 and its operation card TForm10, with
// the catalogue choosers, over the demo plant.
#include <gtest/gtest.h>

#include "catalogue/catalogue_queries.h"
#include "catalogue/item_list.h"
#include "catalogue/item_picker.h"
#include "data/datamodule.h"
#include "routing/operation_card.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"
#include "routing/tech_process_list.h"
#include "test_db.h"

namespace {

// Must match TForm33's save question and caption exactly, since expectQuestion compares the text
// shown.
const QString kSaveQuestion = QStringLiteral("Сохранить изменения?");
const QString kSaveCaption = QStringLiteral("Сохраннение");

// Each test reaches the forms and datasets through these references: rows is the list's proc_tech,
// and ops is the shared operation dataset that TForm33 opens for its tech process.
class TechProcesses : public DbTest {
protected:
    TForm4& list = forms.get<TForm4>();
    TForm33& tp = forms.get<TForm33>();
    DataSet& rows = dm.proc_tech;
    DataSet& ops = dm.operation;

    // The handler is registered first because showFromMenu opens the list modally. The handler
    // runs inside that showing, and the call returns after the list closes.
    void openFromMenu(std::function<void(TForm4&)> inside) {
        ui.onShow<TForm4>(std::move(inside));
        list.showFromMenu();
    }
    // A missing id stops the test, since every later step acts on the current row.
    void goTo(qint64 id) { ASSERT_TRUE(rows.locate(QStringLiteral("id"), QString::number(id))); }
    // In the catalogue shown as a chooser: the row with this name is chosen.
    void choose(const QString& marka) {
        // Only queues a handler. The catalogue appears when the tech process window calls its
        // chooser, and it must then be in chooser mode: edit caption "Выбрать", with no add or
        // delete. Locating the row and pressing edit hands the choice back.
        ui.onShow<TForm3>([this, marka](TForm3& c) {
            EXPECT_EQ(c.editCaption, QStringLiteral("Выбрать"));
            EXPECT_FALSE(c.addVisible || c.deleteVisible);
            ASSERT_TRUE(dm.inventory_items.locate(QStringLiteral("marka"), marka)) << marka.toStdString();
            EXPECT_TRUE(run([&] { c.onEdit(); }));
        });
    }
    // yes is the answer the dialog returns.
    void expectSave(bool yes = true) { ui.expectQuestion(kSaveQuestion, kSaveCaption, Icon::Question, yes); }
};

// A new tech process from the menu in mode 1: product and material come through the catalogue, the
// name is typed, then the header is inserted.
TEST_F(TechProcesses, NewTechProcessFromTheMenu) {
    TForm3& catalogue = forms.get<TForm3>();
    // Kept to check that choosing leaves the catalogue's own query as it was.
    const QString catalogueQuery = dm.inventory_items.sql();
    qint64 newId = 0;
    openFromMenu([&](TForm4& f) {
        ui.onShow<TForm33>([&](TForm33& w) {
            EXPECT_EQ(w.Tag, 1);
            EXPECT_EQ(w.headerCaption, QStringLiteral("Техпроцесс № "));
            EXPECT_FALSE(w.operationsEnabled());
            // onAdd opened both queries with id 0, so the operation grid is open but empty and the
            // total is blank.
            EXPECT_TRUE(ops.active() && ops.isEmpty());
            EXPECT_TRUE(w.total().isEmpty());

            // Queued before onChooseItem, which is what opens the catalogue.
            choose(QStringLiteral("Кронштейн КР-250"));
            EXPECT_TRUE(run([&] { w.onChooseItem(); }));
            EXPECT_EQ(observer.queries().last(), CatalogueQuery::techProcessProduct);
            EXPECT_EQ(w.itemBox, QStringLiteral("Кронштейн КР-250"));
            // The name box was empty and takes the product's name.
            EXPECT_EQ(w.nameBox, QStringLiteral("Кронштейн КР-250")) << "the product's name is proposed";
            EXPECT_EQ(w.itemId, 17);
            EXPECT_EQ(dm.inventory_items.sql(), catalogueQuery);
            // After the choice the catalogue is back in its ordinary mode, with its query and
            // commands restored.
            EXPECT_EQ(catalogue.editCaption, QStringLiteral("Изменить"));
            EXPECT_TRUE(catalogue.addVisible && catalogue.deleteVisible);

            choose(QStringLiteral("Лист х/к 1,5 мм 1250×2500"));
            EXPECT_TRUE(run([&] { w.onChooseMaterial(); }));
            EXPECT_EQ(observer.queries().last(), CatalogueQuery::techProcessMaterial);
            EXPECT_EQ(w.materialBox, QStringLiteral("Лист х/к 1,5 мм 1250×2500"));
            EXPECT_EQ(w.materialId, 2);
            EXPECT_EQ(dm.inventory_items.sql(), catalogueQuery);

            w.nameBox = QStringLiteral("Кронштейн КР-250 (лист 1,5)");
            // Cleared so that the check below sees the insert alone.
            clearSent();
            expectSave();
            EXPECT_TRUE(run([&] { w.onSave(); }));
            newId = w.tpId;
            EXPECT_EQ(sent(), QStringList{QStringLiteral(
                                  "insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds)VALUES('Кронштейн "
                                  "КР-250 (лист 1,5)' ,17 ,2) returning id")});
            // The first successful save turns mode 1 into mode 0; the returned id numbers the
            // caption and, being non-zero, enables the operation commands.
            EXPECT_EQ(w.Tag, 0);
            EXPECT_EQ(w.headerCaption, QStringLiteral("Техпроцесс № ") + QString::number(newId));
            EXPECT_TRUE(w.operationsEnabled());
            // The list beneath already holds the new row while the window is still open.
            EXPECT_TRUE(rows.locate(QStringLiteral("id"), QString::number(newId))) << "the list shows it";
            // Saved: a second save has nothing to do.
            EXPECT_TRUE(run([&] { w.onSave(); }));
            // The second save, with the header exactly as saved, asked nothing and sent nothing,
            // so one statement remains.
            EXPECT_EQ(sent().size(), 1);
        });
        // Runs the handler above inside TForm33's modal showing; once onAdd returns, both queries
        // are closed.
        EXPECT_TRUE(run([&] { f.onAdd(); }));
        EXPECT_FALSE(ops.active());
        EXPECT_FALSE(tp.full_price.active());
    });
    EXPECT_EQ(scalar(QStringLiteral("select s_caption || '|' || id_inventory_items || '|' || id_gds from mnf_proc_tech.proc_tech where id=") +
                     QString::number(newId)),
              QStringLiteral("Кронштейн КР-250 (лист 1,5)|17|2"));
    // The operation query still carries the new id as its parameter after being closed.
    EXPECT_EQ(ops.boundSql().contains(QStringLiteral("o.id_proc_tech = ") + QString::number(newId)), true);
}

// tpId must equal the id of the row captioned "Свой", not the id of the row the trigger adds after
// it. The trigger skips rows captioned "чужой", so it does not fire on its own insert.
TEST_F(TechProcesses, NewIdComesFromTheInsertEvenWhenAnotherOneFollowsAtOnce) {
    // Another workstation's insert lands right after ours, before anything else is read.
    exec(QStringLiteral(
        "create function public.t_other_insert() returns trigger language plpgsql as $$ begin "
        "if new.s_caption <> 'чужой' then insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds) "
        "values ('чужой', 16, 12); end if; return new; end $$;"
        "create trigger t_other after insert on mnf_proc_tech.proc_tech for each row execute function public.t_other_insert()"));
    openFromMenu([&](TForm4& f) {
        ui.onShow<TForm33>([&](TForm33& w) {
            // The header is filled directly, bypassing the choosers.
            w.itemBox = QStringLiteral("Кронштейн КР-250");
            w.itemId = 17;
            w.materialBox = QStringLiteral("Лист х/к 1,5 мм 1250×2500");
            w.materialId = 2;
            w.nameBox = QStringLiteral("Свой");
            expectSave();
            EXPECT_TRUE(run([&] { w.onSave(); }));
            EXPECT_EQ(QString::number(w.tpId),
                      scalar(QStringLiteral("select id from mnf_proc_tech.proc_tech where s_caption='Свой'")));
        });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
    });
}

TEST_F(TechProcesses, NewTechProcessForTheItemOfTheCatalogue) {
    TForm3& catalogue = forms.get<TForm3>();
    catalogue.Tag = 0;
    // Handlers nest in the order the windows open: the catalogue's handler queues the list's,
    // which queues the tech process's, and each then opens the next window. All of it runs inside
    // the showModal at the end.
    ui.onShow<TForm3>([&](TForm3& c) {
        ASSERT_TRUE(dm.inventory_items.locate(QStringLiteral("marka"), QStringLiteral("Стойка стеллажа СТ-1800")));
        ui.onShow<TForm4>([&](TForm4& f) {
            ui.onShow<TForm33>([&](TForm33& w) {
                // Opened through the catalogue, the list was in mode 2, so onAdd started mode 11
                // with the located item.
                EXPECT_EQ(w.Tag, 11);
                EXPECT_EQ(w.itemId, 16);
                EXPECT_EQ(w.itemBox, QStringLiteral("Стойка стеллажа СТ-1800"));
                EXPECT_FALSE(w.itemChooserEnabled()) << "the catalogue is open beneath";
                // An empty name is refused.
                ui.expectError(QStringLiteral("Все поля должны быть заполнены."));
                EXPECT_TRUE(run([&] { w.onSave(); }));
                // The refused save leaves the tech process unsaved.
                EXPECT_EQ(w.tpId, 0);

                // The material comes from the second list, over every item.
                ui.onShow<TForm303>([&](TForm303& p) {
                    // In mode 3 the picker runs the second list over every item whose type is not
                    // -1.
                    EXPECT_EQ(p.Tag, 3);
                    EXPECT_EQ(p.inventory_items.sql(), CatalogueQuery::secondList + QStringLiteral(" where ii.id_type <> -1"));
                    p.search = QStringLiteral("1800");
                    EXPECT_TRUE(run([&] { p.onSearch(); }));
                    // The search on "1800" leaves three rows, among them the one chosen next.
                    EXPECT_EQ(p.inventory_items.recordCount(), 3);
                    ASSERT_TRUE(p.inventory_items.locate(QStringLiteral("marka"), QStringLiteral("Заготовка стойки 1800")));
                    EXPECT_TRUE(run([&] { p.onEdit(); }));
                    // Choosing also asks the picker to close.
                    EXPECT_TRUE(p.takeCloseRequest());
                });
                // Shows the picker queued above and takes its choice into the material box and id.
                EXPECT_TRUE(run([&] { w.onChooseMaterial(); }));
                EXPECT_EQ(w.materialBox, QStringLiteral("Заготовка стойки 1800"));
                EXPECT_EQ(w.materialId, 12);

                w.nameBox = QStringLiteral("Стойка СТ-1800, вариант 2");
                expectSave();
                EXPECT_TRUE(run([&] { w.onSave(); }));
                EXPECT_NE(w.tpId, 0);
            });
            EXPECT_TRUE(run([&] { f.onAdd(); }));
        });
        EXPECT_TRUE(run([&] { c.onTechProcesses(); }));
    });
    forms.ui().showModal(catalogue);
    // One such row existed before, and the save adds the second.
    EXPECT_EQ(count(QStringLiteral("mnf_proc_tech.proc_tech where id_inventory_items=16 and id_gds=12")), 2);
}

TEST_F(TechProcesses, HeaderIsSavedOnlyWhenChangedAndConfirmed) {
    openFromMenu([&](TForm4& f) {
        goTo(5);
        // Kept to check that the list comes back on the same row after it is reopened.
        const int row = rows.recNo();
        ui.onShow<TForm33>([&](TForm33& w) {
            EXPECT_EQ(w.Tag, 0);
            EXPECT_EQ(w.tpId, 5);
            EXPECT_EQ(w.headerCaption, QStringLiteral("Техпроцесс № 5"));
            EXPECT_EQ(w.itemBox, QStringLiteral("Полка стеллажная ПС-800"));
            EXPECT_EQ(w.materialBox, QStringLiteral("Заготовка полки 800×400"));
            EXPECT_EQ(w.total(), QStringLiteral("16"));
            EXPECT_EQ(ops.recordCount(), 4);
            EXPECT_TRUE(w.operationsEnabled());

            EXPECT_TRUE(run([&] { w.onSave(); }));  // unchanged: nothing asked, nothing sent
            w.nameBox = QStringLiteral("Полка ПС-800 (новая)");
            // Declined: the change stays unsaved and nothing is sent.
            expectSave(false);
            EXPECT_TRUE(run([&] { w.onSave(); }));
            EXPECT_TRUE(sent().isEmpty());
            expectSave(true);
            // Accepted with exit: the header is saved and the window asks to close.
            EXPECT_TRUE(run([&] { w.onSaveAndExit(); }));
            EXPECT_TRUE(w.takeCloseRequest());
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        // onChange restored the position after reopening the list, and the reopened list shows the
        // new name.
        EXPECT_EQ(rows.recNo(), row);
        EXPECT_EQ(rows.text(QStringLiteral("s_caption")), QStringLiteral("Полка ПС-800 (новая)"));
    });
    // The only statement of the whole test; the item and material ids are the record's own, sent
    // unchanged.
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          "UPDATE mnf_proc_tech.proc_tech SET s_caption='Полка ПС-800 (новая)', id_inventory_items=15, "
                          "id_gds=11 where id=5")});
}

TEST_F(TechProcesses, FailedHeaderSaveIsNotTakenForSaved) {
    openFromMenu([&](TForm4& f) {
        goTo(5);
        ui.onShow<TForm33>([&](TForm33& w) {
            w.nameBox = QString(300, QLatin1Char('x'));  // longer than the column
            expectSave();
            // The server's error is shown, and run reports the failure.
            ui.expectMessageContaining(QStringLiteral("value too long"), QStringLiteral("Ошибка"), Icon::Error);
            EXPECT_FALSE(run([&] { w.onSaveAndExit(); }));
            EXPECT_FALSE(w.takeCloseRequest()) << "the window stays with what was typed";
            // The same text is still a change to save.
            expectSave(false);
            EXPECT_TRUE(run([&] { w.onSave(); }));
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
    EXPECT_EQ(scalar(QStringLiteral("select s_caption from mnf_proc_tech.proc_tech where id=5")),
              QStringLiteral("Полка стеллажная ПС-800"));
}

// A header emptied by the user is refused by both saves alike; "Сохранить и выйти" then keeps the
// window open with what was typed instead of closing over it, and the name box gets the focus.
TEST_F(TechProcesses, EmptiedNameIsRefusedAndTheWindowStays) {
    struct Case {
        const char* what;
        QString name;
        bool andExit;
    };
    const Case cases[] = {
        {"save and exit, name emptied", "", true},
        {"save and exit, name of blanks", "   ", true},
        {"save, name emptied", "", false},
    };
    // Each case opens the list anew, so every case starts from the stored header of tech process
    // 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFromMenu([&](TForm4& f) {
            goTo(5);
            ui.onShow<TForm33>([&](TForm33& w) {
                // A name made only of blanks is refused like an empty one.
                w.nameBox = c.name;
                clearSent();
                ui.expectError(QStringLiteral("Все поля должны быть заполнены."));
                EXPECT_TRUE(run([&] { c.andExit ? w.onSaveAndExit() : w.onSave(); }));
                EXPECT_FALSE(w.takeCloseRequest()) << "the window stays open";
                EXPECT_EQ(w.nameBox, c.name);
                // The refused save points the view's focus at the name box.
                EXPECT_EQ(w.focus, TForm33::Box::Name);
                EXPECT_TRUE(sent().isEmpty());
            });
            // ASSERT stops the loop if the list's edit fails.
            ASSERT_TRUE(run([&] { f.onEdit(); }));
        });
    }
    EXPECT_EQ(scalar(QStringLiteral("select s_caption from mnf_proc_tech.proc_tech where id=5")),
              QStringLiteral("Полка стеллажная ПС-800"));
}

TEST_F(TechProcesses, OperationsAddChangeDelete) {
    // Tech process 100 gets three operations at positions 1, 2 and 5 with prices 1.5, 2 and 3, and
    // result kind 2 is added.
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (100, 'Опытный', 18, 14);"
                        "insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby) values "
                        "(1, 1, 1.5, 18, 100, 1), (2, 1, 2, 18, 100, 2), (3, 0, 3, 18, 100, 5);"
                        "insert into mnf_operation.operation_state(id, s_caption) values (2, 'Брак')"));
    TForm10& card = forms.get<TForm10>();
    openFromMenu([&](TForm4& f) {
        goTo(100);
        ui.onShow<TForm33>([&](TForm33& w) {
            // 1.5 + 2 + 3, shown with a decimal comma.
            EXPECT_EQ(w.total(), QStringLiteral("6,5"));

            // Add: the next position after 1, 2 and 5, the type from the type list.
            ui.onShow<TForm10>([&](TForm10& c) {
                EXPECT_EQ(c.Tag, 1);
                EXPECT_EQ(c.position, QStringLiteral("6"));
                EXPECT_TRUE(c.typeBox.isEmpty() && c.price.isEmpty());
                EXPECT_EQ(c.resultKind, -1);
                // Kind 2, inserted above, is left out, leaving kinds 0 and 1.
                EXPECT_EQ(c.operation_state.recordCount(), 2) << "only result kinds below 2 are offered";
                ui.onShow<TForm8>([&](TForm8& types) {
                    EXPECT_EQ(types.Tag, 1);
                    EXPECT_TRUE(types.hasSearch() && types.editIsDefault);
                    EXPECT_FALSE(types.addVisible || types.deleteVisible);
                    // "пок" narrows the types so that edit picks "Покраска", id 6.
                    types.search = QStringLiteral("пок");
                    EXPECT_TRUE(run([&] { types.onSearch(); }));
                    EXPECT_TRUE(run([&] { types.onEdit(); }));
                    EXPECT_TRUE(types.takeCloseRequest());
                });
                EXPECT_TRUE(run([&] { c.onChooseType(); }));
                EXPECT_EQ(c.typeBox, QStringLiteral("Покраска"));
                EXPECT_EQ(c.typeId, 6);
                c.resultKind = 0;
                // A decimal comma is accepted in the price.
                c.price = QStringLiteral("12,5");
                EXPECT_TRUE(run([&] { c.onSave(); }));
                EXPECT_TRUE(c.takeCloseRequest());
            });
            EXPECT_TRUE(run([&] { w.onAdd(); }));
            // The card closes its own queries when it returns.
            EXPECT_FALSE(card.max_num.active() || card.operation_state.active());
            // 6.5 + 12.5 = 19.
            EXPECT_EQ(w.total(), QStringLiteral("19"));
            // The three operations plus the new one.
            EXPECT_EQ(ops.recordCount(), 4);

            // Change the operation at position 5.
            ASSERT_TRUE(ops.locate(QStringLiteral("orderby"), QStringLiteral("5")));
            // Kept to check that the grid returns to this row and that the update targets this id.
            const int row = ops.recNo();
            const QString id = ops.text(QStringLiteral("id"));
            ui.onShow<TForm10>([&](TForm10& c) {
                EXPECT_EQ(c.Tag, 0);
                EXPECT_EQ(c.position, QStringLiteral("5"));
                EXPECT_EQ(c.typeBox, QStringLiteral("Гибка"));
                EXPECT_EQ(c.typeId, 3);
                EXPECT_EQ(c.price, QStringLiteral("3"));
                EXPECT_EQ(c.resultKind, 0);
                c.position = QStringLiteral("3");
                // A cleared price is sent as 0.
                c.price.clear();
                EXPECT_TRUE(run([&] { c.onSave(); }));
            });
            clearSent();
            EXPECT_TRUE(run([&] { w.onEdit(); }));
            // Type, state and product come from the loaded operation unchanged; only the position
            // and price differ.
            EXPECT_EQ(sent(), QStringList{QStringLiteral("UPDATE mnf_operation.operation SET id_type=3, id_state=0, price=0, "
                                                         "id_inventory_items=18, orderby=3 WHERE id=") + id});
            EXPECT_EQ(ops.recNo(), row);
            // 19 − 3, since the changed operation's price is now 0.
            EXPECT_EQ(w.total(), QStringLiteral("16"));

            // Delete every operation, one by one.
            while (!ops.isEmpty()) {
                ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
                EXPECT_TRUE(run([&] { w.onDelete(); }));
            }
            EXPECT_TRUE(w.total().isEmpty());
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        goTo(100);
        // After the list is reopened, the tech process shows a full price of 0.
        EXPECT_EQ(rows.text(QStringLiteral("full_price")), QStringLiteral("0"));
    });
    const QStringList statements = sent();
    ASSERT_FALSE(statements.isEmpty());
    // The last statement is the delete of the last operation.
    EXPECT_TRUE(statements.last().startsWith(QStringLiteral("delete from mnf_operation.operation where id=")));
    EXPECT_EQ(count(QStringLiteral("mnf_operation.operation where id_proc_tech=100")), 0);
}

TEST_F(TechProcesses, OperationInsertStatement) {
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (100, 'Опытный', 18, 14)"));
    openFromMenu([&](TForm4& f) {
        goTo(100);
        ui.onShow<TForm33>([&](TForm33& w) {
            ui.onShow<TForm10>([&](TForm10& c) {
                EXPECT_EQ(c.position, QStringLiteral("1")) << "the first position of a tech process without operations";
                c.typeId = 4;
                // Result kind 1 is sent as id_state 1, and the price with a decimal point is sent
                // as typed.
                c.resultKind = 1;
                c.price = QStringLiteral("7.25");
                EXPECT_TRUE(run([&] { c.onSave(); }));
            });
            clearSent();
            EXPECT_TRUE(run([&] { w.onAdd(); }));
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
    // Product 18 and tech process 100 come from the header, and position 1 is the proposed one.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, "
                                                 "id_proc_tech, orderby)VALUES(4,1 ,7.25, 18, 100, 1)")});
}

TEST_F(TechProcesses, OperationCardRefusesBadInputAndSendsNothing) {
    struct Case {
        const char* what;
        QString position, price, message;
    };
    // A blank position counts as empty. 99999999999 is larger than 2147483647, the largest 32-bit
    // integer.
    const Case cases[] = {
        {"empty position", QStringLiteral(" "), QStringLiteral("1"), kAllFieldsRequired},
        {"pasted position", QStringLiteral("1,5"), QStringLiteral("1"),
         QStringLiteral("В поле \"№ по порядку\" должно быть целое число, а введено \"1,5\".")},
        {"position beyond a whole-number column", QStringLiteral("99999999999"), QStringLiteral("1"),
         QStringLiteral("Число в поле \"№ по порядку\" слишком велико: \"99999999999\".")},
        {"pasted price", QStringLiteral("2"), QStringLiteral("1,2,3"),
         QStringLiteral("В поле \"Цена\" должно быть число, а введено \"1,2,3\".")},
        {"letters in the price", QStringLiteral("2"), QStringLiteral("abc"),
         QStringLiteral("В поле \"Цена\" должно быть число, а введено \"abc\".")},
    };
    openFromMenu([&](TForm4& f) {
        goTo(5);
        ui.onShow<TForm33>([&](TForm33& w) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                // Each case opens a fresh card through w.onAdd below; the refused save keeps that
                // card open.
                ui.onShow<TForm10>([&](TForm10& card) {
                    card.typeId = 1;
                    card.resultKind = 0;
                    card.position = c.position;
                    card.price = c.price;
                    ui.expectError(c.message);
                    EXPECT_TRUE(run([&] { card.onSave(); }));
                    EXPECT_FALSE(card.takeCloseRequest());
                });
                EXPECT_TRUE(run([&] { w.onAdd(); }));
            }
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
    // On failure the message lists every statement that was sent.
    EXPECT_TRUE(sent().isEmpty()) << sent().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TechProcesses, OperationNeedsProductAndMaterial) {
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (100, 'Опытный', 18, 14)"));
    openFromMenu([&](TForm4& f) {
        goTo(100);
        ui.onShow<TForm33>([&](TForm33& w) {
            // With the material cleared, adding an operation is refused.
            w.materialId = 0;
            ui.expectError(QStringLiteral("Необходимо выбрать издение и материал."));
            EXPECT_TRUE(run([&] { w.onAdd(); }));
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
}

TEST_F(TechProcesses, DeleteTakesTheOperationsAlong) {
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (100, 'Опытный', 18, 14);"
                        "insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby) values "
                        "(1, 1, 1.5, 18, 100, 1), (2, 1, 2, 18, 100, 2)"));
    const QString question = QStringLiteral("Удалить строку (будет удалена вся спецификация ТП)?");
    openFromMenu([&](TForm4& f) {
        goTo(100);
        const int row = rows.recNo();
        // Declined: nothing is sent and the cursor stays on the row.
        ui.expectQuestion(question, QStringLiteral("Удаление"), Icon::Question, false);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_EQ(rows.recNo(), row);
        ui.expectQuestion(question, QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_FALSE(rows.locate(QStringLiteral("id"), QStringLiteral("100")));
        // After the delete the cursor keeps its index, or falls back to the last row when the
        // deleted row was the last one.
        EXPECT_EQ(rows.recNo(), std::min(row, rows.recordCount()));
    });
    // The client deletes only the tech process; its operations go with it on the server.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from mnf_proc_tech.proc_tech where id=100")});
    EXPECT_EQ(count(QStringLiteral("mnf_operation.operation where id_proc_tech=100")), 0);
}

TEST_F(TechProcesses, ListFilterAndSorts) {
    struct Click {
        QString field, sort, first;
    };
    // Each click is traced from the sort the previous one left. With no "DESC" in the current text
    // a click sorts descending, otherwise ascending; s_gds has no key and leaves the sort
    // unchanged.
    const Click clicks[] = {
        {QStringLiteral("id"), QStringLiteral("id DESC, s_ii ASC"), QStringLiteral("9")},
        {QStringLiteral("id"), QStringLiteral("id ASC"), QStringLiteral("1")},
        {QStringLiteral("full_price"), QStringLiteral("full_price DESC, s_ii, id ASC"), QStringLiteral("1")},
        {QStringLiteral("s_gds"), QStringLiteral("full_price DESC, s_ii, id ASC"), QStringLiteral("1")},
        {QStringLiteral("full_price"), QStringLiteral("full_price, s_ii, id ASC"), QStringLiteral("9")},
        // The direction follows the whole sort text, whichever column set it.
        {QStringLiteral("s_caption"), QStringLiteral("s_caption DESC, s_ii, id ASC"), QStringLiteral("6")},
        {QStringLiteral("s_caption"), QStringLiteral("s_caption  ASC"), QStringLiteral("3")},
        {QStringLiteral("s_ii"), QStringLiteral("s_ii DESC, id ASC"), QStringLiteral("6")},
        {QStringLiteral("s_ii"), QStringLiteral("s_ii ASC"), QStringLiteral("3")},
    };
    openFromMenu([&](TForm4& f) {
        for (const Click& c : clicks) {
            EXPECT_TRUE(run([&] { f.onTitleClick(c.field); }));
            EXPECT_EQ(rows.sort(), c.sort);
            rows.first();
            EXPECT_EQ(rows.text(QStringLiteral("id")), c.first) << c.sort.toStdString();
        }
        f.search = QStringLiteral("стойка");
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        // Two tech processes have an item name starting with the search text.
        EXPECT_EQ(rows.recordCount(), 2);
        f.search = QStringLiteral("стеллаж");  // inside the name, not at its start
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        EXPECT_EQ(rows.recordCount(), 0);
    });
    // The kept search applies again at the next showing.
    openFromMenu([&](TForm4&) { EXPECT_EQ(rows.recordCount(), 0); });
}

TEST_F(TechProcesses, CommandsOnAnEmptyListDoNothing) {
    openFromMenu([&](TForm4& f) {
        // With no rows, edit and delete return without showing anything or sending anything.
        f.search = QStringLiteral("нет такого");
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        ASSERT_TRUE(rows.isEmpty());
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_TRUE(run([&] { f.onDelete(); }));
    });
    EXPECT_TRUE(sent().isEmpty());
}

// The operation card changes the operation it was opened on, even when the operation list beneath
// has moved to another row by the time "Записать" is pressed.
TEST_F(TechProcesses, OperationCardChangesTheRowItWasOpenedOn) {
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (100, 'Опытный', 18, 14);"
                        "insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby) values "
                        "(1, 1, 1.5, 18, 100, 1), (2, 1, 2, 18, 100, 2)"));
    QString opened;
    openFromMenu([&](TForm4& f) {
        goTo(100);
        ui.onShow<TForm33>([&](TForm33& w) {
            // The card is opened on the operation at position 2.
            ASSERT_TRUE(ops.locate(QStringLiteral("orderby"), QStringLiteral("2")));
            opened = ops.text(QStringLiteral("id"));
            ui.onShow<TForm10>([&](TForm10& c) {
                // The grid moves to the first operation while the card is still open.
                ops.first();
                ASSERT_NE(ops.text(QStringLiteral("id")), opened);
                c.price = QStringLiteral("9");
                EXPECT_TRUE(run([&] { c.onSave(); }));
            });
            clearSent();
            EXPECT_TRUE(run([&] { w.onEdit(); }));
            // The update carries the opened operation's id, its type 2 and its position 2, not the
            // row the grid moved to.
            EXPECT_EQ(sent(), QStringList{QStringLiteral("UPDATE mnf_operation.operation SET id_type=2, id_state=1, price=9, "
                                                         "id_inventory_items=18, orderby=2 WHERE id=") + opened});
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
    // Only position 2 got price 9.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(orderby || ':' || (price = 9), ' ' order by orderby) from mnf_operation.operation "
                                    "where id_proc_tech=100")),
              QStringLiteral("1:false 2:true"));
}

}  // namespace
