// Two workstations whose commands meet half-way: the first is held just before one of its texts
// (its locks taken), the second starts and must come to wait for it, then the first goes on. Each
// case is an interleaving the soak once met as a deadlock or as hours lost; both commands must go
// through and the books agree.
#include <QThread>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "data/datamodule.h"
#include "ledger.h"
#include "data/chooser.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipts.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shipping/shipment_quantity.h"
#include "shopfloor/work_record.h"
#include "test_db.h"

namespace {

// A workstation of its own: a connection, a scripted person and the windows; its command runs in a
// thread of its own and can be held before a text.
class Station {
public:
    explicit Station(const QString& odbc) {
        dm.connect(odbc);
        previous_ = dm.ADO_DB.onSend;
        dm.ADO_DB.onSend = [this](const QString& text, bool rows) {
            if (previous_) previous_(text, rows);
            std::unique_lock<std::mutex> lock(mutex_);
            if (holdBefore_ && !held_ && holdBefore_(text)) {
                held_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return released_; });
            }
        };
    }
    ~Station() {
        release();
        if (thread_.joinable()) thread_.join();
        dm.disconnect();
    }

    TDataModule6 dm;
    ScriptedUi ui;
    Forms forms{dm, ui};

    // Runs `command` as a button does, held just before the first text `holdBefore` accepts.
    void start(const std::function<void()>& command, std::function<bool(const QString&)> holdBefore = {}) {
        holdBefore_ = std::move(holdBefore);
        thread_ = std::thread([this, command] { ok_ = forms.run(command); });
    }
    bool waitHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return held_; });
    }
    void release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Waits for the command; true when it went through.
    bool finish() {
        if (thread_.joinable()) thread_.join();
        return ok_;
    }

private:
    std::function<void(const QString&, bool)> previous_;
    std::function<bool(const QString&)> holdBefore_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false, released_ = false;
    std::thread thread_;
    bool ok_ = false;
};

class TwoWorkstations : public DbTest {
protected:
    Station first{db.odbc()}, second{db.odbc()};

    // True once a session of the database waits for a lock (the second, the first being held in
    // the program), or `done` says the second finished without waiting.
    bool secondWaits() {
        for (int i = 0; i < 400; ++i) {
            if (count(QStringLiteral("pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'")) > 0)
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    static std::function<bool(const QString&)> startsWith(const QString& prefix) {
        return [prefix](const QString& text) { return text.startsWith(prefix); };
    }
    // A request of customer 2 for the sales manager 24; returns its id.
    QString request() {
        return scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) values (2, 24, "
                                     "current_date, current_date) returning id"));
    }
    // A finished line of the galvanised upright (no colour): `mark` 1 marked for receipt, 2 received.
    QString readyLine(const QString& doc, int mark) {
        const QString line = scalar(
            QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, "
                           "state, accept, accept_stock, job_price, gds_price) values (%1, 19, 10, 10, 0, 12, 330, 213.3, 3, "
                           "true, %2, 48, 2085) returning id")
                .arg(doc)
                .arg(mark));
        exec(QStringLiteral("insert into mnf_app.app_spec_ship(id_app_doc, id_ii, id_ral, cnt) values (%1, 19, 0, 10) on "
                            "conflict (id_app_doc, id_ii, id_ral) do update set cnt = app_spec_ship.cnt + 10")
                 .arg(doc));
        return line;
    }
    QString receiptOrder() {
        return scalar(QStringLiteral("insert into stk_stocks.stock_in(date_in, id_accomp_doc, id_jur_pers, id_department) "
                                     "values (current_date, '0', 5, 8) returning id"));
    }
    // The receipt window of `order` at a workstation, as the order list opens it.
    static TForm53& openReceipt(Station& s, const QString& order) {
        TForm51& orders = s.forms.get<TForm51>();
        orders.stock_in.open();
        EXPECT_TRUE(orders.stock_in.locate(QStringLiteral("id"), order));
        TForm53& w = s.forms.get<TForm53>();
        w.prepare(orders.stock_in);
        w.onShow();
        return w;
    }
};

// A shipment line put on for a request while another line of the same request, product and colour
// is being received: the shipment takes the request's lines before the stock row, so the receipt
// waits for it instead of each holding what the other needs.
TEST_F(TwoWorkstations, ShipmentLineWhileALineOfTheRequestIsReceived) {
    const QString doc = request();
    // Made and received (on an order of its own): 10 ready to ship.
    const QString received = readyLine(doc, 2);
    exec(QStringLiteral("insert into stk_stocks.spec_in(id_stock_in, id_gds, id_msm, cnt_gds, price, accept, id_app_spec) "
                        "values (%1, 19, 4, 10, 2133, true, %2)")
             .arg(receiptOrder(), received));
    const QString marked = readyLine(doc, 1);
    const QString order = receiptOrder();
    const QString shipment = scalar(QStringLiteral("insert into stk_stocks.stock_out(id_person, id_jur_pers, id_accomp_doc, "
                                                   "date_out) values (24, 2, '0', current_date) returning id"));
    Ledger ledger(db.adminOdbc());

    // The first: the shipment's lines window, "Добавить", the ready row, 5 from store 8.
    TForm67& list = first.forms.get<TForm67>();
    list.Tag = 32;
    list.stock_out.open();
    ASSERT_TRUE(list.stock_out.locate(QStringLiteral("id"), shipment));
    TForm69& lines = first.forms.get<TForm69>();
    lines.prepare(list.stock_out);
    lines.app_spec.setParam(QStringLiteral("id_stock_out"), lines.shipmentId);
    lines.app_spec.open();
    lines.onShow();
    first.ui.onShow<TForm70>([&](TForm70& ready) {
        ASSERT_TRUE(ready.app_spec.locate(QStringLiteral("id_app_doc"), doc));
        first.ui.onShow<TForm71>([](TForm71& card) {
            card.quantity = QStringLiteral("5");
            card.store = 8;
            card.onSave();
        });
        EXPECT_TRUE(ready.forms.run([&] { ready.onChoose(); }));
    });
    first.start([&] { lines.onAdd(); }, startsWith(QStringLiteral("INSERT INTO stk_stocks.spec_out")));
    ASSERT_TRUE(first.waitHeld());

    TForm53& receipt = openReceipt(second, order);
    ASSERT_TRUE(receipt.app_spec_in.locate(QStringLiteral("id"), marked));
    second.start([&] { receipt.onSave(); });
    EXPECT_TRUE(secondWaits());
    first.release();
    EXPECT_TRUE(first.finish());
    EXPECT_TRUE(second.finish());

    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_out where id_stock_out=") + shipment), 1);
    EXPECT_EQ(scalar(QStringLiteral("select accept_stock || '/' || state from mnf_app.app_spec where id=") + marked),
              QStringLiteral("2/4"));
    EXPECT_EQ(ledger.report(), "");
}

// A brigade divides a record of a line while the line is received: the division waits for the
// receipt and its members' records come closed, as the receipt closed the record.
TEST_F(TwoWorkstations, BrigadeDividedWhileItsLineIsReceived) {
    const QString doc = request();
    const QString line = readyLine(doc, 1);
    const QString record = scalar(
        QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, time, ok, id_doc, "
                       "id_doc_item, id_gds_use) values (11, 19, 30, 1.5, 10, 0, current_date, 1, 4, 'no', %1, %2, 12) "
                       "returning id")
            .arg(doc, line));
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, d%1) values (11, 1, extract(month from "
                        "current_date), extract(year from current_date), 4) on conflict (w_id, smena, month, year) where "
                        "i_type = 0 do update set d%1 = coalesce(h_tabel.d%1, 0) + 4")
             .arg(QDate::currentDate().day()));
    exec(QStringLiteral("insert into accounts_dep.person_temp(id_smena, id_person) values (%1, 12)").arg(record));
    const QString order = receiptOrder();
    Ledger ledger(db.adminOdbc());

    TForm53& receipt = openReceipt(first, order);
    ASSERT_TRUE(receipt.app_spec_in.locate(QStringLiteral("id"), line));
    first.start([&] { receipt.onSave(); }, startsWith(QStringLiteral("UPDATE accounts_dep.smena SET ok='ok'")));
    ASSERT_TRUE(first.waitHeld());

    TForm11& card = second.forms.get<TForm11>();
    card.recordId = record.toLongLong();
    card.brigadeEnabled = true;
    second.start([&] { card.onDivide(); });
    EXPECT_TRUE(secondWaits());
    first.release();
    EXPECT_TRUE(first.finish());
    EXPECT_TRUE(second.finish());

    EXPECT_EQ(scalar(QStringLiteral("select string_agg(w_id || ':' || trim_scale(kol_vo) || ':' || ok, ',' order by id) from "
                                    "accounts_dep.smena where id_doc_item=") + line),
              QStringLiteral("11:5:ok,12:5:ok"));
    EXPECT_EQ(ledger.report(), "");
}

// A worker's save and a division that names him as a brigade member, on the same day: his cell ends
// with the hours of both records.
TEST_F(TwoWorkstations, SaveAndDivisionOfTheSameWorkerKeepAllHours) {
    const QString doc = request();
    // Two lines of the galvanised upright in production at their second operation (no write-off).
    auto launched = [&] {
        const QString l = scalar(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, "
                                                "cost_price, state, accept) values (%1, 19, 10, 0, 12, 330, 213.3, 2, true) "
                                                "returning id")
                                     .arg(doc));
        exec(QStringLiteral("insert into mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, cnt, done, orderby) "
                            "values (%1, 9, 28, 10, 10, 1), (%1, 9, 29, 10, 0, 2), (%1, 9, 30, 10, 0, 3)")
                 .arg(l));
        return l;
    };
    const QString mine = launched(), theirs = launched();
    // A record of worker 12 on the other line with worker 11 as the brigade member.
    const QString record = scalar(
        QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, time, ok, id_doc, "
                       "id_doc_item, id_gds_use) values (12, 19, 29, 0.8, 4, 0, current_date, 1, 3, 'no', %1, %2, 12) "
                       "returning id")
            .arg(doc, theirs));
    exec(QStringLiteral("insert into accounts_dep.person_temp(id_smena, id_person) values (%1, 11)").arg(record));
    // Worker 12's cell as his own save left it.
    exec(QStringLiteral("update accounts_dep.h_tabel h set d%1 = (select sum(time) from accounts_dep.smena s where s.w_id = "
                        "12 and s.smena = 1 and s.data = current_date) where w_id = 12 and smena = 1 and i_type = 0 and "
                        "month = extract(month from current_date) and year = extract(year from current_date)")
             .arg(QDate::currentDate().day()));
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, d%1) select 12, 1, extract(month from "
                        "current_date), extract(year from current_date), 3 where not exists (select 1 from "
                        "accounts_dep.h_tabel where w_id = 12 and smena = 1 and i_type = 0 and month = extract(month from "
                        "current_date) and year = extract(year from current_date))")
             .arg(QDate::currentDate().day()));
    Ledger ledger(db.adminOdbc());

    // Worker 11 records 10 controls (5 hours) on his line; held before his time-sheet cell is written.
    TForm11& card = first.forms.get<TForm11>();
    card.prepareNew(QDate::currentDate());
    card.onShow();
    card.productChoice = 19;
    card.onProductCloseUp();
    card.lineChoice = mine.toLongLong();
    card.onLineCloseUp();
    card.takePerson({11, QStringLiteral("Фёдоров Роман Алексеевич")});
    card.hours = QStringLiteral("5");
    first.start([&] { card.onSave(); }, [](const QString& text) {
        return text.startsWith(QStringLiteral("update accounts_dep.h_tabel")) ||
               text.startsWith(QStringLiteral("insert into accounts_dep.h_tabel"));
    });
    ASSERT_TRUE(first.waitHeld());

    TForm11& other = second.forms.get<TForm11>();
    other.recordId = record.toLongLong();
    other.brigadeEnabled = true;
    second.start([&] { other.onDivide(); });
    EXPECT_TRUE(secondWaits());
    first.release();
    EXPECT_TRUE(first.finish());
    EXPECT_TRUE(second.finish());

    const QString hours = scalar(QStringLiteral("select sum(time) from accounts_dep.smena where w_id = 11 and smena = 1 and "
                                                "data = current_date"));
    EXPECT_EQ(scalar(QStringLiteral("select d%1 from accounts_dep.h_tabel where w_id = 11 and smena = 1 and i_type = 0 and "
                                    "month = extract(month from current_date) and year = extract(year from current_date)")
                         .arg(QDate::currentDate().day())),
              hours);
    EXPECT_EQ(ledger.report(), "");
}

// Two colour rows of one item in one store changed at once: the movement log is written one change
// after the other, so its last row's balance is the store's count of the item, both changes in it.
TEST_F(TwoWorkstations, MovementLogBalanceOfTwoColoursChangedAtOnce) {
    const QString a = scalar(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve) values "
                                            "(8, 17, 1, 10, 0) returning id"));
    const QString b = scalar(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve) values "
                                            "(8, 17, 2, 10, 0) returning id"));
    first.start(
        [&] {
            first.dm.cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count+5 WHERE id={}", sql::id(a.toLongLong())));
            first.dm.cmd_all.execute(sql::statement("select 1"));
        },
        startsWith(QStringLiteral("select 1")));
    ASSERT_TRUE(first.waitHeld());
    second.start([&] {
        second.dm.cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count+3 WHERE id={}", sql::id(b.toLongLong())));
    });
    EXPECT_TRUE(secondWaits());
    first.release();
    EXPECT_TRUE(first.finish());
    EXPECT_TRUE(second.finish());
    EXPECT_EQ(scalar(QStringLiteral("select trim_scale(all_cnt) from stk_stocks.stk_move where id_stock=8 and id_ii=17 order "
                                    "by id desc limit 1")),
              scalar(QStringLiteral("select trim_scale(sum(count)) from stk_stocks.stock where id_stock=8 and id_ii=17")));
}

}  // namespace
