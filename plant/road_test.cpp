// The whole road of one customer request through the windows, as the people of the plant go it:
// a request with a painted and an unpainted product and a line of blanks for stock; current
// production reserves them (the shelves short of blanks become a sub-request, the blanks short of
// tube a purchase line, the uprights with stock are issued in two parts); the purchase is approved
// and closed and the tube received; the blanks of the sub-request made and taken into the blanks
// store; everything launched and worked on (one operation by a brigade of three, one beyond what
// the line needed), received into the finished-goods store, put on a shipment and shipped until
// the request reads "Отгружено"; then the time sheet rebuilt and the pay sheet of the month. After
// every step the books agree with the documents.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "data/statement.h"
#include "ledger.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "purchasing/purchase_value_card.h"
#include "reports/report_window.h"
#include "reports/work_layouts.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"
#include "requests/current_production.h"
#include "requests/request_card.h"
#include "requests/request_line_card.h"
#include "requests/request_lines.h"
#include "requests/request_list.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipt_card.h"
#include "shipping/finished_receipts.h"
#include "shipping/finished_store.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_card.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shipping/shipment_quantity.h"
#include "shopfloor/journal.h"
#include "shopfloor/work_record.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/purchase_line_picker.h"
#include "stock/raw_store.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_orders.h"
#include "stock/reserve.h"
#include "test_db.h"
#include "timesheet/pay_timesheet.h"
#include "timesheet/shift_timesheet.h"

namespace {

// Demo plant: the customer ТД Уралснаб (3) and the sales manager Титов (24); the supplier
// ТрубПрофиль (8); the shelf ПС-800 (15, painted, from blank 11 made of sheet 1), the galvanised
// upright СТ-1800Ц (19, unpainted, from blank 12) and that blank (12, made of tube 4); paint RAL
// 5005 (8); the raw-material store 6, the blanks store 7, the finished-goods store 8, the assembly
// department 5.
constexpr int kCustomer = 3, kManager = 24, kSupplier = 8;
constexpr int kShelf = 15, kUpright = 19, kUprightBlank = 12, kShelfBlank = 11, kBlue = 8;
constexpr int kRawStore = 6, kBlanksStore = 7, kFinishedStore = 8, kAssembly = 5;

class Road : public DbTest {
protected:
    std::unique_ptr<Ledger> ledger;
    QString request;  // the customer request
    int nextWorker = 5;

    void books(const char* step) { EXPECT_EQ(ledger->report(), "") << "after " << step; }
    // "Табель" / "Табель сделка" of this month: the piece work of the month ("Сделка:").
    double pieceWorkOfTheMonth() {
        double sum = 0;
        ui.onShow<TForm78>([&](TForm78& sheet) { sum = sheet.footer(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); });
        forms.get<TForm78>().openMode(TForm78::Mode::Piece);
        return sum;
    }
    // The figures of the total line of a summary of this month's work records ("RF|Итого:|…").
    template <class Layout>
    std::vector<double> monthTotal(void (TForm18::*command)()) {
        TForm18& reports = forms.get<TForm18>();
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        reports.from = first;
        reports.to = first.addMonths(1);
        reports.kind = 0;
        std::vector<double> figures;
        ui.onShow<Layout>([&](Layout& layout) {
            const QStringList fields = layout.printed.lines().last().split(QLatin1Char('|'));
            EXPECT_EQ(fields.value(0), QStringLiteral("RF"));
            for (const QString& f : fields.mid(2)) figures.push_back(QString(f).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        });
        EXPECT_TRUE(run([&] { (reports.*command)(); }));
        return figures;
    }
    // Pieces without defects of this month's work records.
    double piecesOfTheMonth() {
        return scalar(QStringLiteral("select coalesce(sum(kol_vo - coalesce(brak, 0)), 0) from accounts_dep.smena where "
                                     "data >= date_trunc('month', current_date) and data < date_trunc('month', current_date) "
                                     "+ interval '1 month'"))
            .toDouble();
    }
    QString line(const QString& where) {
        return scalar(QStringLiteral("select min(id) from mnf_app.app_spec where id_app_doc=%1 and %2").arg(request, where));
    }
    QString state(const QString& id) { return scalar(QStringLiteral("select state from mnf_app.app_spec where id=") + id); }

    // "Маркетинг" / "Заявки в производство": a new request and its three lines.
    void enterRequest() {
        TForm41& list = forms.get<TForm41>();
        ui.onShow<TForm41>([&](TForm41& l) {
            ui.onShow<TForm43>([&](TForm43& card) {
                ui.onShow<TForm34>([&](TForm34& c) {
                    ASSERT_TRUE(c.list().locate(QStringLiteral("id"), QString::number(kCustomer)));
                    EXPECT_TRUE(run([&] { c.onEdit(); }));
                });
                EXPECT_TRUE(run([&] { card.onChooseContractor(); }));
                ui.onShow<TForm5>([&](TForm5& p) {
                    ASSERT_TRUE(p.list().locate(QStringLiteral("id"), QString::number(kManager)));
                    EXPECT_TRUE(run([&] { p.onEdit(); }));
                });
                EXPECT_TRUE(run([&] { card.onChoosePerson(); }));
                card.outDate = QDate::currentDate().addDays(10);
                EXPECT_TRUE(run([&] { card.onSave(); }));
            });
            ASSERT_TRUE(run([&] { l.onAdd(); }));
            request = scalar(QStringLiteral("select max(id) from mnf_app.app_doc"));
            ASSERT_TRUE(l.list().locate(QStringLiteral("id"), request));
            ui.onShow<TForm42>([&](TForm42& lines) {
                addLine(lines, kShelf, QStringLiteral("30"), kBlue);
                addLine(lines, kUpright, QStringLiteral("10"), 0);
                addLine(lines, kUprightBlank, QStringLiteral("1000"), 0);
            });
            EXPECT_TRUE(run([&] { l.onOpenLines(); }));
        });
        list.showFromMenu();
        EXPECT_EQ(count(QStringLiteral("mnf_app.app_spec where state=0 and id_app_doc=") + request), 3);
    }
    void addLine(TForm42& lines, int product, const QString& quantity, int colour) {
        ui.onShow<TForm44>([&, product, quantity, colour](TForm44& card) {
            ui.onShow<TForm3>([&, product](TForm3& catalogue) {
                ASSERT_TRUE(catalogue.list().locate(QStringLiteral("id"), QString::number(product)));
                EXPECT_TRUE(run([&] { catalogue.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { card.onChooseProduct(); }));
            card.quantity = quantity;
            card.ralChoice = colour;
            card.price = QStringLiteral("1000");
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        EXPECT_TRUE(run([&] { lines.onAdd(); }));
    }

    // "Производство" / "Номенклатура": the row of `product` in `lineState`, the reserve window over
    // it, `line` reserved; `inside` is what happens after "Резерв" (questions, the issue window).
    void reserve(int product, int lineState, const QString& id, const std::function<void()>& inside) {
        ui.onShow<TForm46>([&](TForm46& production) {
            bool found = false;
            for (int r = 1; r <= production.app_spec.recordCount() && !found; ++r) {
                production.app_spec.setRecNo(r);
                found = production.app_spec.asInt(QStringLiteral("id_ii")) == product &&
                        production.app_spec.asInt(QStringLiteral("state")) == lineState;
            }
            ASSERT_TRUE(found) << "current production lists product " << product << " in state " << lineState;
            ui.onShow<TForm48>([&](TForm48& r) {
                ASSERT_TRUE(r.lines().locate(QStringLiteral("id"), id));
                inside();
                EXPECT_TRUE(run([&] { r.onReserve(); }));
            });
            EXPECT_TRUE(run([&] { production.onRowActivated(); }));
        });
        forms.get<TForm46>().showFromMenu();
    }
    // The issue window: `quantity` from the blanks or raw-material store `store`, paint from `paint`.
    void issue(const QString& quantity, int store, int paint = 0) {
        ui.onShow<TForm72>([=, this](TForm72& w) {
            if (!quantity.isEmpty()) w.quantity = quantity;
            w.stockChoice = store;
            if (paint) w.paintChoice = paint;
            EXPECT_TRUE(run([&] { w.onSave(); }));
            EXPECT_EQ(w.focus, TForm72::Box::None);
        });
    }

    // "Склады" / "Склад сырья и заготовок", "Расход": the issue lines of `id` launched.
    void launch(const QString& id) {
        ui.onShow<TForm36>([&](TForm36& store) {
            ui.onShow<TForm47>([&](TForm47& w) {
                ASSERT_TRUE(w.list().locate(QStringLiteral("id_app_spec"), id));
                EXPECT_TRUE(run([&] { w.onShip(); }));
            });
            EXPECT_TRUE(run([&] { store.onConsume(); }));
        });
        forms.get<TForm36>().showFromMenu();
        EXPECT_EQ(state(id), QStringLiteral("2"));
    }

    // The journal's "Добавить": the line's next operation, `quantity` by a worker of the shop (the
    // whole remainder when empty); `members` more workers divide it with him. Returns the record.
    qint64 work(int product, const QString& id, const QString& quantity = QString(), int members = 0,
                const std::function<void()>& excess = {}) {
        qint64 record = 0;
        ui.onShow<TForm11>([&](TForm11& card) {
            card.productChoice = product;
            EXPECT_TRUE(run([&] { card.onProductCloseUp(); }));
            card.lineChoice = id.toLongLong();
            EXPECT_TRUE(run([&] { card.onLineCloseUp(); }));
            ASSERT_FALSE(card.operationName.isEmpty());
            const int worker = nextWorker;
            nextWorker = nextWorker == 17 ? 5 : nextWorker + 1;
            ui.onShow<TForm5>([&, worker](TForm5& list) {
                ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QString::number(worker)));
                EXPECT_TRUE(run([&] { list.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { card.onChooseWorker(); }));
            if (!quantity.isEmpty()) card.quantity = quantity;
            card.hours = QStringLiteral("2");
            if (excess) excess();
            EXPECT_TRUE(run([&] { card.onSave(); }));
            record = card.recordId;
            ASSERT_NE(record, 0);
            for (int m = 0; m < members; ++m) {
                const int member = nextWorker;
                nextWorker = nextWorker == 17 ? 5 : nextWorker + 1;
                ui.onShow<TForm5>([&, member](TForm5& list) {
                    ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QString::number(member)));
                    EXPECT_TRUE(run([&] { list.onEdit(); }));
                });
                EXPECT_TRUE(run([&] { card.onAddMember(); }));
            }
            EXPECT_TRUE(run([&] { members ? card.onDivide() : card.onExit(); }));
        });
        EXPECT_TRUE(run([&] { forms.get<TForm45>().onAdd(); }));
        return record;
    }
    // Every open operation of a line, one record each.
    void workThrough(int product, const QString& id) {
        for (int guard = 0; state(id) == QStringLiteral("2") && guard < 6; ++guard) work(product, id);
        EXPECT_EQ(state(id), QStringLiteral("3"));
    }

    // "Склады" / "Склад ГП и заготовок", "Приход": a new order into `store`, the given lines marked
    // and taken in.
    void receiveFinished(int store, const QStringList& ids) {
        ui.onShow<TForm50>([&](TForm50& s) {
            ui.onShow<TForm51>([&](TForm51& orders) {
                ui.onShow<TForm54>([&](TForm54& card) {
                    card.department = kAssembly;
                    card.warehouse = store;
                    EXPECT_TRUE(run([&] { card.onSave(); }));
                });
                EXPECT_TRUE(run([&] { orders.onAdd(); }));
                orders.stock_in.first();
                ui.onShow<TForm53>([&](TForm53& receipt) {
                    ASSERT_FALSE(receipt.showsLines);
                    for (const QString& id : ids) {
                        ASSERT_TRUE(receipt.app_spec_in.locate(QStringLiteral("id"), id));
                        EXPECT_TRUE(run([&] { receipt.onToggle(); }));
                    }
                    EXPECT_TRUE(run([&] { receipt.onSave(); }));
                });
                EXPECT_TRUE(run([&] { orders.onOpenOrder(); }));
            });
            EXPECT_TRUE(run([&] { s.onReceipts(); }));
        });
        forms.get<TForm50>().showFromMenu();
        for (const QString& id : ids)
            EXPECT_EQ(scalar(QStringLiteral("select accept_stock from mnf_app.app_spec where id=") + id), QStringLiteral("2"));
    }
};

TEST_F(Road, CustomerRequestFromEntryToShipmentAndPay) {
    // The journal as a master's login leaves it.
    for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    forms.get<TForm45>().onShow();
    ledger = std::make_unique<Ledger>(db.adminOdbc());
    const double payBefore = pieceWorkOfTheMonth();
    const std::vector<double> workersBefore = monthTotal<TForm16>(&TForm18::onWorkersReport);
    const std::vector<double> productsBefore = monthTotal<TForm17>(&TForm18::onProductsReport);
    const double piecesBefore = piecesOfTheMonth();

    // 1. The request and its lines.
    enterRequest();
    const QString shelves = line(QStringLiteral("id_ii=15")), uprights = line(QStringLiteral("id_ii=19")),
                  blanks = line(QStringLiteral("id_ii=12"));
    books("the request");

    // 2. Reserve. The shelves: no blank 11 anywhere, so a sub-request for 30 of them.
    reserve(kShelf, 0, shelves, [&] {
        ui.expectMessage(QStringLiteral("Создана заявка на производство заготовок"), QStringLiteral("Сообщение"),
                         Icon::Information);
    });
    EXPECT_EQ(state(shelves), QStringLiteral("1"));
    const QString subRequest = scalar(QStringLiteral("select id from mnf_app.app_doc where id_app_spec=") + shelves);
    const QString subLine = scalar(QStringLiteral("select id from mnf_app.app_spec where id_app_doc=") + subRequest);
    EXPECT_EQ(scalar(QStringLiteral("select id_ii || '/' || cnt from mnf_app.app_spec where id=") + subLine),
              QStringLiteral("11/30"));
    // The blanks for stock: 1800 m of tube needed, 1500 on hand: a purchase line for the rest.
    reserve(kUprightBlank, 0, blanks, [&] {
        ui.expectQuestion(QStringLiteral("Заготовок на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                          Icon::Question, true);
        ui.expectMessage(QStringLiteral("Создана заявка на закупку МТР"), QStringLiteral("Сообщение"), Icon::Information);
        ui.onShow<TForm72>();  // nothing to issue yet: closed
    });
    const QString purchaseLine = scalar(QStringLiteral("select id from stk_purchase.purchase_spec where id_app_spec=") + blanks);
    EXPECT_EQ(scalar(QStringLiteral("select id_gds || '/' || cnt from stk_purchase.purchase_spec where id=") + purchaseLine),
              QStringLiteral("4/300"));
    // The uprights: 4 now (the line is split), the other 6 at once after.
    reserve(kUpright, 0, uprights, [&] { issue(QStringLiteral("4"), kBlanksStore); });
    const QString firstUprights = scalar(QStringLiteral("select max(id) from mnf_app.app_spec where id_app_doc=%1 and "
                                                        "id_ii=19")
                                             .arg(request));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(cnt || ':' || state, ',' order by id) from mnf_app.app_spec where "
                                    "id_app_doc=%1 and id_ii=19")
                         .arg(request)),
              QStringLiteral("6:0,4:1"));
    reserve(kUpright, 0, uprights, [&] { issue(QString(), kBlanksStore); });
    EXPECT_EQ(state(uprights), QStringLiteral("1"));
    books("the reserve");

    // 3. The purchase: supplier, price, approval, closed.
    const QString purchase =
        scalar(QStringLiteral("select id_purchase_doc from stk_purchase.purchase_spec where id=") + purchaseLine);
    ui.onShow<TForm60>([&](TForm60& list) {
        ASSERT_TRUE(list.purchase_doc.locate(QStringLiteral("id"), purchase));
        ui.onShow<TForm34>([&](TForm34& c) {
            ASSERT_TRUE(c.list().locate(QStringLiteral("id"), QString::number(kSupplier)));
            EXPECT_TRUE(run([&] { c.onEdit(); }));
        });
        EXPECT_TRUE(run([&] { list.onSupplier(); }));
        ui.onShow<TForm62>([&](TForm62& lines) {
            ASSERT_TRUE(lines.purchase_spec.locate(QStringLiteral("id"), purchaseLine));
            ui.onShow<TForm66>([&](TForm66& card) {
                card.value = QStringLiteral("112");
                card.onSave();
            });
            EXPECT_TRUE(run([&] { lines.onPrice(); }));
            EXPECT_TRUE(run([&] { lines.onToggle(); }));
            ui.expectQuestion(QStringLiteral("После закрытия окна редактирование спецификации будет невозможно. Закрыть окно?"),
                              QStringLiteral("Запрос"), Icon::Question, true);
            bool closes = false;
            EXPECT_TRUE(run([&] { closes = lines.onCloseQuery(); }));
            EXPECT_TRUE(closes);
        });
        EXPECT_TRUE(run([&] { list.onOpenLines(); }));
    });
    forms.get<TForm60>().showFromMenu();
    EXPECT_EQ(scalar(QStringLiteral("select state from stk_purchase.purchase_doc where id=") + purchase), QStringLiteral("1"));

    // 4. The tube arrives: a receipt order from the supplier, its line taken from the purchase and
    // accepted at the moving average: 1500 m at 110 and 300 m at 112.
    ui.onShow<TForm36>([&](TForm36& store) {
        ui.onShow<TForm37>([&](TForm37& orders) {
            ui.onShow<TForm39>([&](TForm39& card) {
                ui.onShow<TForm34>([&](TForm34& c) {
                    ASSERT_TRUE(c.list().locate(QStringLiteral("id"), QString::number(kSupplier)));
                    EXPECT_TRUE(run([&] { c.onEdit(); }));
                });
                EXPECT_TRUE(run([&] { card.onChooseSupplier(); }));
                card.store = kRawStore;
                card.document = QStringLiteral("7788");
                EXPECT_TRUE(run([&] { card.onSave(); }));
            });
            EXPECT_TRUE(run([&] { orders.onAdd(); }));
            ASSERT_TRUE(orders.list().locate(QStringLiteral("id_accomp_doc"), QStringLiteral("7788")));
            ui.onShow<TForm38>([&](TForm38& lines) {
                ui.onShow<TForm65>([&](TForm65& picker) {
                    ASSERT_TRUE(picker.purchase_spec.locate(QStringLiteral("id"), purchaseLine));
                    picker.selection = {picker.purchase_spec.recNo()};
                    EXPECT_TRUE(run([&] { picker.onChoose(); }));
                });
                EXPECT_TRUE(run([&] { lines.onPurchaseLines(); }));
                ASSERT_EQ(lines.spec_in.recordCount(), 1);
                EXPECT_TRUE(run([&] { lines.onAccept(); }));
            });
            EXPECT_TRUE(run([&] { orders.onOpenLines(); }));
        });
        EXPECT_TRUE(run([&] { store.onReceive(); }));
    });
    forms.get<TForm36>().showFromMenu();
    EXPECT_EQ(scalar(QStringLiteral("select count || '/' || round(price::numeric, 4) from stk_stocks.stock where id_ii=4")),
              QStringLiteral("1800/110.3333"));
    EXPECT_EQ(scalar(QStringLiteral("select state || '/' || accept::text from stk_purchase.purchase_spec where id=") +
                     purchaseLine),
              QStringLiteral("2/true"));
    books("the receipt");

    // 5. Now the blanks for stock and the sub-request are reserved and issued whole, and every
    // reserved line launched.
    reserve(kUprightBlank, 1, blanks, [&] { issue(QString(), kRawStore); });
    reserve(kShelfBlank, 0, subLine, [&] { issue(QString(), kRawStore); });
    for (const QString& id : {blanks, subLine, firstUprights, uprights}) launch(id);
    books("the launch");

    // 6. The shelf blanks made (the punching by a brigade of three) and taken into the blanks store;
    // then the shelves reserved with them and launched.
    work(kShelfBlank, subLine);
    work(kShelfBlank, subLine, QString(), 2);
    workThrough(kShelfBlank, subLine);
    receiveFinished(kBlanksStore, {subLine});
    EXPECT_EQ(scalar(QStringLiteral("select count from stk_stocks.stock where id_stock=7 and id_ii=11")), QStringLiteral("30"));
    reserve(kShelf, 1, shelves, [&] { issue(QString(), kBlanksStore, kRawStore); });
    launch(shelves);
    books("the blanks of the sub-request");

    // 7. Work on every operation: the shelves, the first uprights, the blanks for stock; then the
    // other uprights, two pieces more than they need (the excess is issued and gets a line of its
    // own), and that line's remaining operations.
    workThrough(kShelf, shelves);
    workThrough(kUpright, firstUprights);
    workThrough(kUprightBlank, blanks);
    work(kUpright, uprights, QStringLiteral("8"), 0, [&] {
        ui.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, true);
        ui.onShow<TForm72>([&](TForm72& w) {
            EXPECT_EQ(w.Tag, 48);
            w.stockChoice = kBlanksStore;
            EXPECT_TRUE(run([&] { w.onSave(); }));
        });
    });
    const QString extra = scalar(QStringLiteral("select max(id) from mnf_app.app_spec where id_app_doc=%1 and id_ii=19").arg(request));
    EXPECT_EQ(scalar(QStringLiteral("select cnt || ':' || state from mnf_app.app_spec where id=") + extra),
              QStringLiteral("2:2"));
    workThrough(kUpright, uprights);
    workThrough(kUpright, extra);
    books("the work records");

    // 8. Everything made taken into the finished-goods store.
    receiveFinished(kFinishedStore, {shelves, firstUprights, uprights, extra, blanks});
    books("the finished-goods receipt");

    // 9. A shipment document for the customer with every ready row on it, shipped by the storekeeper.
    ui.onShow<TForm67>([&](TForm67& shipments) {
        ui.onShow<TForm68>([&](TForm68& card) {
            ui.onShow<TForm5>([&](TForm5& p) {
                ASSERT_TRUE(p.list().locate(QStringLiteral("id"), QString::number(kManager)));
                EXPECT_TRUE(run([&] { p.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { card.onChoosePerson(); }));
            ui.onShow<TForm34>([&](TForm34& c) {
                ASSERT_TRUE(c.list().locate(QStringLiteral("id"), QString::number(kCustomer)));
                EXPECT_TRUE(run([&] { c.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { card.onChooseContractor(); }));
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        EXPECT_TRUE(run([&] { shipments.onAdd(); }));
        shipments.stock_out.first();
        ui.onShow<TForm69>([&](TForm69& lines) {
            for (int product : {kShelf, kUpright, kUprightBlank}) {
                ui.onShow<TForm70>([&, product](TForm70& ready) {
                    bool found = false;
                    for (int r = 1; r <= ready.app_spec.recordCount() && !found; ++r) {
                        ready.app_spec.setRecNo(r);
                        found = ready.app_spec.text(QStringLiteral("id_app_doc")) == request &&
                                ready.app_spec.asInt(QStringLiteral("id_ii")) == product;
                    }
                    ASSERT_TRUE(found) << "product " << product << " ready to ship";
                    // The store that holds all of it (the blanks also lie in the blanks store).
                    ui.onShow<TForm71>([](TForm71& card) {
                        ASSERT_TRUE(card.stock.locate(QStringLiteral("id_stock"), QString::number(kFinishedStore)));
                        card.store = kFinishedStore;
                        card.onSave();
                    });
                    EXPECT_TRUE(run([&] { ready.onChoose(); }));
                });
                EXPECT_TRUE(run([&] { lines.onAdd(); }));
            }
            EXPECT_EQ(lines.app_spec.recordCount(), 3);
        });
        EXPECT_TRUE(run([&] { shipments.onOpen(); }));
    });
    forms.get<TForm67>().showFromMenu();
    const QString shipment = scalar(QStringLiteral("select max(id) from stk_stocks.stock_out"));
    books("the shipment lines");
    ui.onShow<TForm50>([&](TForm50& store) {
        ui.onShow<TForm67>([&](TForm67& shipments) {
            ASSERT_TRUE(shipments.stock_out.locate(QStringLiteral("id"), shipment));
            ui.onShow<TForm69>([&](TForm69& lines) {
                for (int guard = 0; guard < 3 && lines.app_spec.locate(QStringLiteral("so_state"), QStringLiteral("0"));
                     ++guard)
                    EXPECT_TRUE(run([&] { lines.onDoubleClick(); }));
            });
            EXPECT_TRUE(run([&] { shipments.onOpen(); }));
        });
        EXPECT_TRUE(run([&] { store.onShipping(); }));
    });
    forms.get<TForm50>().showFromMenu();
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(distinct state::text, ',') from mnf_app.app_spec where id_app_doc=") +
                     request),
              QStringLiteral("5"));
    dm.app_doc.open();
    ASSERT_TRUE(dm.app_doc.locate(QStringLiteral("id"), request));
    EXPECT_EQ(dm.app_doc.text(QStringLiteral("s_state")), QStringLiteral("Отгружено"));
    dm.app_doc.close();
    EXPECT_EQ(scalar(QStringLiteral("select state from stk_stocks.stock_out where id=") + shipment), QStringLiteral("1"));
    books("the shipping");

    // 10. The time sheet of the month rebuilt from the work records: the same hours as the saves left.
    const QString sheetBefore = scalar(QStringLiteral("select md5(string_agg(h::text, '|' order by w_id, smena, i_type, "
                                                      "i_night)) from (select w_id, smena, i_type, i_night, d1, d2, d3, d4, "
                                                      "d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, "
                                                      "d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31 from "
                                                      "accounts_dep.h_tabel where month=extract(month from current_date) "
                                                      "and year=extract(year from current_date)) h"));
    TForm19& sheet = forms.get<TForm19>();
    sheet.month = QDate::currentDate().month();
    sheet.year = QDate::currentDate().year();
    EXPECT_TRUE(run([&] { sheet.onRebuild(); }));
    books("the time sheet rebuilt");
    EXPECT_EQ(scalar(QStringLiteral("select md5(string_agg(h::text, '|' order by w_id, smena, i_type, i_night)) from (select "
                                    "w_id, smena, i_type, i_night, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, "
                                    "d14, d15, d16, d17, d18, d19, d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31 "
                                    "from accounts_dep.h_tabel where month=extract(month from current_date) and "
                                    "year=extract(year from current_date)) h")),
              sheetBefore)
        << "the rebuild found other hours than the saves wrote";

    // 11. The piece work of the month grew by what the road's operations pay: per piece 18 for a
    // shelf blank, 16 for a shelf, 4.8 for an upright, 10.5 for an upright blank; the brigade's
    // record was divided without a kopeck lost.
    const double pay = 30 * 18 + 30 * 16 + 12 * 4.8 + 1000 * 10.5;
    EXPECT_NEAR(pieceWorkOfTheMonth() - payBefore, pay, 0.005);

    // 12. The summaries of the month say the same: the workers report's total grew by that money, the
    // products report's quantity by the pieces the road's work records hold.
    const std::vector<double> workers = monthTotal<TForm16>(&TForm18::onWorkersReport);
    const std::vector<double> products = monthTotal<TForm17>(&TForm18::onProductsReport);
    ASSERT_EQ(workers.size(), 1u);
    ASSERT_EQ(workersBefore.size(), 1u);
    EXPECT_NEAR(workers[0] - workersBefore[0], pay, 0.005);
    ASSERT_EQ(products.size(), 2u);
    ASSERT_EQ(productsBefore.size(), 2u);
    const double pieces = piecesOfTheMonth() - piecesBefore;
    EXPECT_GT(pieces, 0);
    EXPECT_NEAR(products[1] - productsBefore[1], pieces, 0.005);
}

}  // namespace
