// A connection lost in the middle of a command: the server ends the workstation's session just
// before each text the command sends, one position after the other. Every time the command must
// leave nothing behind (the database exactly as before, the books in agreement), the person gets
// the one question about the lost connection, and after "Да" the program works on over a new
// connection; past the last position the same command lands whole. Once per command the server
// also refuses new connections while the question is up, as a stopped server does until it is
// started again.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "data/statement.h"
#include "ledger.h"
#include "data/chooser.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipts.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shopfloor/work_record.h"
#include "shopfloor/work_record_entry.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/receipt_lines.h"
#include "stock/reserve.h"
#include "test_db.h"

namespace {

using Press = std::function<void(const std::function<void()>&)>;

class CutMidCommand : public DbTest {
protected:
    int ended = 0;
    CutMidCommand() { forms.endProgram = [this] { ++ended; }; }

    // Every table of the plant, row by row: equal before and after means nothing landed.
    QString fingerprint() {
        QStringList parts;
        const QStringList tables =
            scalar(QStringLiteral("select string_agg(table_schema || '.' || table_name, ',' order by 1) from "
                                  "information_schema.tables where table_type = 'BASE TABLE' and table_schema not in "
                                  "('pg_catalog', 'information_schema') and table_schema not like 'pg\\_%'"))
                .split(QLatin1Char(','));
        for (const QString& t : tables)
            parts << t + QLatin1Char('=') +
                         scalar(QStringLiteral("select md5(coalesce(string_agg(t::text, '|' order by t::text), '')) from %1 t")
                                    .arg(t));
        return parts.join(QLatin1Char('\n'));
    }

    // The module's session ends just before the `position`-th text it sends from now on (0: never).
    void cutBefore(int position) {
        pid_ = dm.control(sql::statement("select pg_backend_pid() as pid")).text(QStringLiteral("pid"));
        dm.Control.close();
        sentSince_ = 0;
        cutAt_ = position;
        if (!original_) original_ = dm.ADO_DB.onSend;
        dm.ADO_DB.onSend = [this](const QString& text, bool rows) {
            if (original_) original_(text, rows);
            if (++sentSince_ == cutAt_)
                EXPECT_EQ(scalar(QStringLiteral("select pg_terminate_backend(%1, 10000)").arg(pid_)), QStringLiteral("1"));
        };
    }
    int sentSince() const { return sentSince_; }

    void allowConnections(bool on) {
        db.clusterExec(QStringLiteral("alter database %1 allow_connections %2").arg(db.name, on ? "true" : "false"));
    }

    // The command of `attempt` with the connection lost before each of its texts, then whole.
    // `attempt` brings the windows to the button and presses it through the given press;
    // `landed` checks what the whole command did.
    void everyPosition(const std::function<void(const Press&)>& attempt, const std::function<void()>& landed) {
        Ledger ledger(db.adminOdbc());
        const QString before = fingerprint();
        // How many texts the command sends: once inside a step that is then rolled back.
        int texts = 0;
        attempt([&](const std::function<void()>& command) {
            cutBefore(0);
            dm.beginCommand();
            EXPECT_TRUE(run(command));
            dm.endCommand(false);
            texts = sentSince();
        });
        ASSERT_EQ(fingerprint(), before) << "the counting pass left something behind";
        ASSERT_GT(texts, 0);
        for (int k = 1; k <= texts; ++k) {
            SCOPED_TRACE(QStringLiteral("connection lost before text %1 of %2").arg(k).arg(texts).toStdString());
            const bool serverDown = k == (texts + 1) / 2;
            attempt([&](const std::function<void()>& command) {
                cutBefore(k);
                if (serverDown) {
                    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true,
                                      [&] { allowConnections(false); });
                    ui.expectQuestionContaining(QStringLiteral("Подключиться снова не удалось:\n"),
                                                QStringLiteral("Ошибка"), Icon::Error, true,
                                                [&] { allowConnections(true); });
                } else {
                    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true);
                }
                EXPECT_FALSE(run(command));
                ui.verify();
            });
            ASSERT_TRUE(ui.done());
            EXPECT_EQ(ended, 0);
            EXPECT_FALSE(forms.connectionLost());
            EXPECT_EQ(fingerprint(), before) << "an interrupted command left something behind";
            EXPECT_EQ(ledger.report(), "");
        }
        attempt([&](const std::function<void()>& command) {
            cutBefore(0);
            EXPECT_TRUE(run(command));
        });
        EXPECT_NE(fingerprint(), before) << "the command did not land over the new connection";
        landed();
        EXPECT_EQ(ledger.report(), "");
    }

private:
    QString pid_;
    int sentSince_ = 0, cutAt_ = 0;
    std::function<void(const QString&, bool)> original_;
};

// The stretch film of receipt order № 4 accepted into the raw-material store.
TEST_F(CutMidCommand, Acceptance) {
    TForm38& lines = forms.get<TForm38>();
    everyPosition(
        [&](const Press& press) {
            dm.stock_in.close();
            dm.stock_in.open();
            ASSERT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QStringLiteral("4")));
            lines.orderId = 4;
            lines.spec_in.close();
            lines.spec_in.setParam(QStringLiteral("id_stock_in"), qint64(4));
            lines.spec_in.open();
            ASSERT_TRUE(lines.spec_in.locate(QStringLiteral("id"), QStringLiteral("6")));
            press([&] { lines.onAccept(); });
        },
        [&] {
            EXPECT_EQ(scalar(QStringLiteral("select accept::text from stk_stocks.spec_in where id=6")), QStringLiteral("true"));
            EXPECT_EQ(scalar(QStringLiteral("select count::numeric(10,2) from stk_stocks.stock where id_stock=6 and id_ii=5")),
                      QStringLiteral("60.00"));
        });
}

// 10 of request № 4's 25 blue shelves reserved: the line split, blanks and paint reserved.
TEST_F(CutMidCommand, IssueWithSplit) {
    exec(QStringLiteral("update stk_stocks.stock set count=count+100 where id_stock=7 and id_ii=11"));
    TForm48& reserve = forms.get<TForm48>();
    everyPosition(
        [&](const Press& press) {
            ui.onShow<TForm48>([&](TForm48& r) {
                ASSERT_TRUE(r.lines().locate(QStringLiteral("id"), QStringLiteral("7")));
                EXPECT_TRUE(run([&] { r.onReserve(); }));
            });
            ui.onShow<TForm72>([&](TForm72& issue) {
                issue.quantity = QStringLiteral("10");
                issue.stockChoice = 7;
                issue.paintChoice = 6;
                press([&] { issue.onSave(); });
            });
            reserve.showForProduction(15, 0, nullptr);
        },
        [&] {
            EXPECT_EQ(scalar(QStringLiteral("select string_agg(cnt || '/' || state, ',' order by id) from mnf_app.app_spec "
                                            "where id_app_doc=4 and id_ii=15")),
                      QStringLiteral("15/0,10/1"));
            EXPECT_EQ(scalar(QStringLiteral("select reserve::numeric(10,2) from stk_stocks.stock where id_stock=7 and "
                                            "id_ii=11")),
                      QStringLiteral("10.00"));
        });
}

// Request № 5's reserved brackets launched: issued, one work order per operation, in production.
TEST_F(CutMidCommand, Launch) {
    TForm47& launch = forms.get<TForm47>();
    everyPosition(
        [&](const Press& press) {
            dm.spec_out.close();
            dm.spec_out.open();
            ASSERT_TRUE(dm.spec_out.locate(QStringLiteral("id_app_spec"), QStringLiteral("10")));
            press([&] { launch.onShip(); });
        },
        [&] {
            EXPECT_EQ(scalar(QStringLiteral("select state from mnf_app.app_spec where id=10")), QStringLiteral("2"));
            EXPECT_EQ(count(QStringLiteral("mnf_proc_tech.tp_operation where app_spec_id=10")), 4);
        });
}

// 30 of the launched brackets welded (their first operation): the counters, the blanks written
// off, the record and the welder's time sheet.
TEST_F(CutMidCommand, WorkRecordSave) {
    TForm47& launch = forms.get<TForm47>();
    dm.spec_out.open();
    ASSERT_TRUE(dm.spec_out.locate(QStringLiteral("id_app_spec"), QStringLiteral("10")));
    ASSERT_TRUE(run([&] { launch.onShip(); }));
    dm.spec_out.close();
    TForm11& record = forms.get<TForm11>();
    everyPosition(
        [&](const Press& press) {
            fillNew(record, QDate::currentDate(),
                    {17, 10, {11, QStringLiteral("Фёдоров Роман Алексеевич")}, QStringLiteral("30"), QStringLiteral("4")});
            press([&] { record.onSave(); });
            record.onClosed();
        },
        [&] {
            EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id_doc_item=10 and kol_vo=30 and w_id=11")), 1);
            EXPECT_EQ(scalar(QStringLiteral("select count::numeric(10,2) || '/' || reserve::numeric(10,2) from "
                                            "stk_stocks.stock where id_stock=7 and id_ii=13")),
                      QStringLiteral("370.00/70.00"));
        });
}

// Request № 3's 40 white panels, marked, received into the finished-goods store.
TEST_F(CutMidCommand, FinishedGoodsSave) {
    const QString order = scalar(QStringLiteral("insert into stk_stocks.stock_in(date_in, id_accomp_doc, id_jur_pers, "
                                                "id_department) values (current_date, '0', 5, 8) returning id"));
    TForm51& orders = forms.get<TForm51>();
    TForm53& receipt = forms.get<TForm53>();
    auto open = [&] {
        orders.stock_in.close();
        orders.stock_in.open();
        EXPECT_TRUE(orders.stock_in.locate(QStringLiteral("id"), order));
        receipt.prepare(orders.stock_in);
        receipt.onShow();
    };
    open();
    ASSERT_TRUE(receipt.app_spec_in.locate(QStringLiteral("id"), QStringLiteral("5")));
    ASSERT_TRUE(run([&] { receipt.onToggle(); }));
    everyPosition(
        [&](const Press& press) {
            open();
            ASSERT_FALSE(receipt.showsLines);
            press([&] { receipt.onSave(); });
        },
        [&] {
            EXPECT_EQ(scalar(QStringLiteral("select accept_stock from mnf_app.app_spec where id=5")), QStringLiteral("2"));
            EXPECT_EQ(scalar(QStringLiteral("select count::numeric(10,2) from stk_stocks.stock where id_stock=8 and id_ii=18 "
                                            "and id_ral=6")),
                      QStringLiteral("40.00"));
        });
}

// Shipment № 2's galvanised uprights shipped by the storekeeper; the document is done.
TEST_F(CutMidCommand, Shipping) {
    TForm67& list = forms.get<TForm67>();
    TForm69& lines = forms.get<TForm69>();
    everyPosition(
        [&](const Press& press) {
            list.Tag = 50;
            list.stock_out.close();
            list.stock_out.open();
            ASSERT_TRUE(list.stock_out.locate(QStringLiteral("id"), QStringLiteral("2")));
            lines.prepare(list.stock_out);
            lines.app_spec.close();
            lines.app_spec.setParam(QStringLiteral("id_stock_out"), lines.shipmentId);
            lines.app_spec.open();
            lines.onShow();
            ASSERT_TRUE(lines.app_spec.locate(QStringLiteral("id"), QStringLiteral("15")));
            press([&] { lines.onShip(); });
            lines.enableCommands();
        },
        [&] {
            EXPECT_EQ(scalar(QStringLiteral("select so_state from stk_stocks.spec_out where id=15")), QStringLiteral("1"));
            EXPECT_EQ(scalar(QStringLiteral("select state from stk_stocks.stock_out where id=2")), QStringLiteral("1"));
            EXPECT_EQ(scalar(QStringLiteral("select count::numeric(10,2) || '/' || reserve::numeric(10,2) from "
                                            "stk_stocks.stock where id_stock=8 and id_ii=19")),
                      QStringLiteral("60.00/0.00"));
        });
}

}  // namespace
