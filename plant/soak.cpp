#include "plant/soak.h"

#include <QDate>
#include <QRegularExpression>
#include <QThread>
#include <barrier>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "data/datamodule.h"
#include "data/form.h"
#include "data/statement.h"
#include "data/testing/ledger.h"
#include "data/chooser.h"
#include "refdata/person_list.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipt_card.h"
#include "shipping/finished_receipts.h"
#include "shipping/finished_store.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_card.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shipping/shipment_quantity.h"
#include "shipping/transfer.h"
#include "shopfloor/work_record.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/raw_store.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_orders.h"
#include "stock/reserve.h"

namespace {

// The stock the plant starts with: plenty of blanks and paint.
const char* const kStock = R"SQL(
update stk_stocks.stock set count = count + 400 where id_stock = 7 and id_ii in (11, 12, 13, 14);
update stk_stocks.stock set count = count + 60 where id_stock = 6 and id_ii between 6 and 10;
)SQL";

// New work, documents only (the books stay as they are): twenty requests of painted and unpainted
// products made from those blanks (two customers, two sales managers), and receipt orders of raw
// material waiting for acceptance. `%1` makes each batch a little different.
const char* const kWork = R"SQL(
do $$
declare
    v_doc integer;
    v_product integer;
    v_paint integer;
    v_cnt integer;
begin
    for k in %1 .. %1 + 19 loop
        insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)
        values (1 + k % 2, 23 + k % 2, current_date + 5, current_date + 10) returning id into v_doc;
        for j in 0 .. 2 loop
            v_product := (array[15, 16, 17, 19])[1 + (k + j) % 4];
            v_paint := case v_product when 15 then 6 + k % 3 when 16 then 7 when 17 then 10 else 0 end;
            v_cnt := 4 + (k * 7 + j * 5) % 13;
            insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price)
            select v_doc, v_product, v_cnt, v_paint, pt.id_gds, 300 + v_product, ii.cost_price
              from mnf_proc_tech.proc_tech pt join cmn_inventory_items.inventory_items ii on ii.id = pt.id_inventory_items
             where pt.id_inventory_items = v_product;
            insert into mnf_app.app_spec_ship(id_app_doc, id_ii, id_ral, cnt) values (v_doc, v_product, v_paint, v_cnt)
            on conflict (id_app_doc, id_ii, id_ral) do update set cnt = app_spec_ship.cnt + excluded.cnt;
        end loop;
    end loop;
    for k in %1 .. %1 + 7 loop
        insert into stk_stocks.stock_in(date_in, id_accomp_doc, id_jur_pers, id_department)
        values (current_date, (7000 + k)::text, 6 + k % 3, 6) returning id into v_doc;
        insert into stk_stocks.spec_in(id_stock_in, id_gds, id_msm, cnt_gds, price)
        select v_doc, i, ii.id_msm, 10 * (k % 8 + i), ii.cost_price + k % 8 - 4
          from generate_series(1, 5) i join cmn_inventory_items.inventory_items ii on ii.id = i;
    end loop;
end $$;
)SQL";

// The program's own messages that are information, not a refusal.
bool isInformation(const QString& caption) { return caption != QStringLiteral("Ошибка"); }

// The person at one workstation: boxes are noted, questions answered Yes, and a window shown runs
// what the step put there for its class.
class SoakUi : public Ui {
public:
    std::map<std::string, std::function<void(Form&)>> windows;
    struct Box {
        QString caption, text;
    };
    std::vector<Box> boxes;

    void message(const QString& text, const QString& caption, Icon) override {
        if (qEnvironmentVariableIsSet("QOR_SOAK_DEBUG")) fprintf(stderr, "box [%s] %s\n", qPrintable(caption), qPrintable(text));
        boxes.push_back({caption, text});
    }
    bool ask(const QString&, const QString&, Icon) override { return true; }
    void showModal(Form& form) override {
        auto it = windows.find(form.className());
        if (it != windows.end() && it->second) it->second(form);
        form.takeCloseRequest();
    }
    void busy(bool) override {}
    void progress(int, int) override {}
};

template <class T>
void onWindow(SoakUi& ui, std::function<void(T&)> f) {
    ui.windows[T::staticClassName()] = [f](Form& form) { f(static_cast<T&>(form)); };
}

// Rows of a data set whose field satisfies `take`, as record numbers.
std::vector<int> rowsWhere(DataSet& ds, const std::function<bool(DataSet&)>& take) {
    std::vector<int> out;
    if (!ds.active()) return out;
    for (int r = 1; r <= ds.recordCount(); ++r) {
        ds.setRecNo(r);
        if (take(ds)) out.push_back(r);
    }
    return out;
}

class Workstation {
public:
    Workstation(int index, const QString& odbc, unsigned seed, Ledger& ledger)
        : index_(index), rng_(seed * 7919u + unsigned(index)), ledger_(ledger) {
        dm_.connect(odbc);
    }
    ~Workstation() { dm_.disconnect(); }

    long commands = 0, refusals = 0;
    std::map<QString, int> refusalTexts;
    QStringList violations;

    // One step: most workstations take the round's road (so that they meet on the same rows), the
    // others one of their own.
    void step(int roundRoad) {
        ui_.windows.clear();
        const int road = chance(60) ? roundRoad : pickRoad(rng_);
        road_ = kRoads[size_t(road)].name;
        try {
            (this->*kRoads[size_t(road)].run)();
        } catch (const DbError& e) {
            violations << QStringLiteral("workstation %1 (%2): database error outside a command: %3")
                              .arg(index_)
                              .arg(QLatin1String(road_), e.text);
        } catch (const std::exception& e) {
            violations << QStringLiteral("workstation %1 (%2): %3").arg(index_).arg(QLatin1String(road_), QString::fromStdString(e.what()));
        }
    }

    // The roads with their weights.
    struct Road {
        int weight;
        void (Workstation::*run)();
        const char* name;
    };
    static const std::vector<Road> kRoads;
    static int pickRoad(std::mt19937& rng) {
        int total = 0;
        for (const Road& r : kRoads) total += r.weight;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
        for (size_t i = 0; i < kRoads.size(); ++i) {
            if (pick < kRoads[i].weight) return int(i);
            pick -= kRoads[i].weight;
        }
        return 0;
    }

private:
    int index_;
    const char* road_ = "";
    std::mt19937 rng_;
    Ledger& ledger_;
    TDataModule6 dm_;
    SoakUi ui_;
    Forms forms_{dm_, ui_};

    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    // One of the first few candidates: workstations pick from the same short lists and meet there.
    int pickRow(DataSet& ds, const std::vector<int>& rows) {
        if (rows.empty()) return 0;
        const int r = rows[size_t(uniform(0, std::min<int>(int(rows.size()), 3) - 1))];
        ds.setRecNo(r);
        return r;
    }
    // A pause as long as a person takes to look at a list, so that others act meanwhile.
    void look() { QThread::usleep(unsigned(uniform(0, 3000))); }

    // A button: the command, then the boxes it showed sorted into refusals and errors.
    bool press(const std::function<void()>& command) {
        // Commands of windows shown by this one note their own boxes.
        const size_t from = ui_.boxes.size();
        ++commands;
        const bool ok = forms_.run(command);
        for (size_t i = from; i < ui_.boxes.size(); ++i) {
            const SoakUi::Box& b = ui_.boxes[i];
            if (!ok) {
                violations << QStringLiteral("workstation %1 (%2): %3").arg(index_).arg(QLatin1String(road_), b.text);
            } else if (!isInformation(b.caption)) {
                ++refusals;
                // Messages naming a line or a number count under one text.
                QString key = b.text;
                key.replace(QRegularExpression(QStringLiteral("[0-9]+([.,][0-9]+)?")), QStringLiteral("N"));
                key.replace(QRegularExpression(QStringLiteral("«[^»]*»")), QStringLiteral("«…»"));
                ++refusalTexts[key];
            }
        }
        ui_.boxes.resize(from);
        return ok;
    }

    // The storekeeper accepts a line of a receipt order into the raw-material store.
    void acceptReceiptLine() {
        onWindow<TForm36>(ui_, [this](TForm36& store) { store.onReceive(); });
        onWindow<TForm37>(ui_, [this](TForm37& orders) {
            DataSet& list = orders.list();
            if (!pickRow(list, rowsWhere(list, [](DataSet& d) { return d.asInt(QStringLiteral("cnt_accept")) > 0; })))
                return;
            orders.onOpenLines();
        });
        onWindow<TForm38>(ui_, [this](TForm38& lines) {
            if (!pickRow(lines.spec_in, rowsWhere(lines.spec_in, [](DataSet& d) {
                    return !d.asBool(QStringLiteral("accept"));
                })))
                return;
            look();
            press([&] { lines.onAccept(); });
        });
        forms_.get<TForm36>().showFromMenu();
    }

    // The planner reserves a line of current production: the whole of it or part (a split), from a
    // store where the material is free.
    void reserveLine() {
        DataSet& products = dm_.control(sql::statement("select distinct id_ii from mnf_app.app_spec where state=0 and "
                                                       "accept=false and cnt>done order by id_ii"));
        std::vector<qint64> ids;
        for (int r = 1; r <= products.recordCount(); ++r) {
            products.setRecNo(r);
            ids.push_back(products.asInt(QStringLiteral("id_ii")));
        }
        dm_.Control.close();
        if (ids.empty()) return;
        const qint64 product = ids[size_t(uniform(0, int(ids.size()) - 1))];
        onWindow<TForm48>(ui_, [this](TForm48& reserve) {
            if (!pickRow(reserve.lines(), rowsWhere(reserve.lines(), [](DataSet&) { return true; }))) return;
            look();
            press([&] { reserve.onReserve(); });
        });
        onWindow<TForm72>(ui_, [this](TForm72& issue) { fillIssue(issue, false); });
        forms_.get<TForm48>().showForProduction(product, 0, nullptr);
    }

    // The issue window: the quantity (all, part, or in excess mode as given) and stores where
    // enough is free.
    void fillIssue(TForm72& issue, bool excess) {
        // A line taken meanwhile (or moved on by a request made for it) leaves nothing to issue.
        if (!issue.lines().active() || issue.lines().isEmpty()) return;
        if (!excess) {
            const double open = issue.quantity.toDouble();
            if (open > 1 && chance(30)) issue.quantity = QString::number(uniform(1, int(open) - (open == int(open) ? 1 : 0)));
        }
        const double massa = issue.lines().asDouble(QStringLiteral("massa_1gds"));
        const double ral = issue.lines().asDouble(QStringLiteral("ral_cons"));
        const double q = issue.quantity.toDouble();
        auto store = [&](DataSet& ds, double need) -> std::optional<qint64> {
            if (!ds.active() || ds.isEmpty()) return std::nullopt;
            const auto rows = rowsWhere(ds, [&](DataSet& d) { return d.asDouble(QStringLiteral("cnt")) >= need; });
            if (rows.empty()) ds.first();
            else ds.setRecNo(rows[size_t(uniform(0, int(rows.size()) - 1))]);
            return ds.asInt(QStringLiteral("id"));
        };
        issue.stockChoice = store(issue.Stock, massa * q);
        if (issue.paintEnabled) issue.paintChoice = store(issue.ral_stock, ral * q);
        look();
        press([&] { issue.onSave(); });
    }

    // The storekeeper issues the reserved material of a line and launches it.
    void launchLine() {
        onWindow<TForm36>(ui_, [this](TForm36& store) { store.onConsume(); });
        onWindow<TForm47>(ui_, [this](TForm47& launch) {
            DataSet& list = launch.list();
            if (!pickRow(list, rowsWhere(list, [](DataSet& d) {
                    return !d.asBool(QStringLiteral("accept")) && d.asInt(QStringLiteral("id_nom")) != 7;
                })))
                return;
            look();
            press([&] { launch.onShip(); });
        });
        forms_.get<TForm36>().showFromMenu();
    }

    // The master records work on a line in production: its remainder, part of it, now and then more
    // than remains (the excess issue); sometimes the record is divided within a brigade.
    void recordWork() {
        TForm11& record = forms_.get<TForm11>();
        record.prepareNew(QDate::currentDate());
        record.onShow();
        if (!pickRow(record.products, rowsWhere(record.products, [](DataSet&) { return true; }))) return;
        record.productChoice = record.products.asInt(QStringLiteral("id_ii"));
        record.onProductCloseUp();
        if (!pickRow(record.lines, rowsWhere(record.lines, [](DataSet&) { return true; }))) return;
        record.lineChoice = record.lines.asInt(QStringLiteral("id_app_spec"));
        record.onLineCloseUp();
        const qint64 worker = uniform(5, 17);
        record.takePerson({worker, QStringLiteral("Работник %1").arg(worker)});
        const double left = record.remaining;
        const int how = uniform(1, 100);
        if (how <= 25 && left > 1) record.quantity = QString::number(uniform(1, int(left) - (left == int(left) ? 1 : 0)));
        else if (how > 92) record.quantity = QString::number(int(left) + uniform(1, 2));
        record.hours = QString::number(uniform(1, 4));
        onWindow<TForm72>(ui_, [this](TForm72& issue) { fillIssue(issue, true); });
        look();
        // Set again by the issue window only when this save goes beyond what remains.
        record.extraLineId = 0;
        record.excessQuantity = 0;
        if (!press([&] { record.onSave(); }) || record.recordId == 0) {
            record.onClosed();
            return;
        }
        if (record.extraLineId != 0 && record.excessQuantity > 0)
            ledger_.excessSaved(record.recordId, record.extraLineId, record.excessQuantity);
        if (chance(30)) {
            const int members = uniform(1, 2);
            for (int m = 0; m < members; ++m) {
                const qint64 member = uniform(5, 17);
                onWindow<TForm5>(ui_, [member](TForm5& list) {
                    if (list.list().locate(QStringLiteral("id"), QString::number(member))) list.onEdit();
                });
                press([&] { record.onAddMember(); });
            }
            press([&] { record.onDivide(); });
        } else {
            press([&] { record.onExit(); });
        }
        record.onClosed();
    }

    // The storekeeper takes finished lines into the finished-goods store on a new order.
    void receiveFinished() {
        onWindow<TForm50>(ui_, [this](TForm50& store) { store.onReceipts(); });
        onWindow<TForm51>(ui_, [this](TForm51& orders) {
            press([&] { orders.onAdd(); });
            // The newest empty order (perhaps another workstation's).
            DataSet& list = orders.stock_in;
            if (list.isEmpty()) return;
            list.first();
            orders.onOpenOrder();
        });
        onWindow<TForm54>(ui_, [this](TForm54& card) {
            card.department = 5;
            card.warehouse = 8;
            press([&] { card.onSave(); });
        });
        onWindow<TForm53>(ui_, [this](TForm53& receipt) {
            if (receipt.showsLines) return;
            const int marks = uniform(1, 2);
            for (int m = 0; m < marks; ++m) {
                if (!pickRow(receipt.app_spec_in, rowsWhere(receipt.app_spec_in, [](DataSet& d) {
                        return d.asInt(QStringLiteral("accept_stock")) == 0;
                    })))
                    break;
                press([&] { receipt.onToggle(); });
            }
            look();
            press([&] { receipt.onSave(); });
        });
        forms_.get<TForm50>().showFromMenu();
    }

    // A sales manager puts ready goods on a shipment document of his (a new one when he has none
    // open).
    void putOnShipment() {
        const qint64 person = uniform(23, 24);
        TForm67& list = forms_.get<TForm67>();
        onWindow<TForm67>(ui_, [this, person](TForm67& shipments) {
            DataSet& docs = shipments.stock_out;
            auto open = [&] {
                return rowsWhere(docs, [&](DataSet& d) {
                    return d.asInt(QStringLiteral("state")) == 0 && d.asInt(QStringLiteral("id_person")) == person;
                });
            };
            if (open().empty() || chance(10)) press([&] { shipments.onAdd(); });
            if (!pickRow(docs, open())) return;
            shipments.onOpen();
        });
        onWindow<TForm68>(ui_, [this, person](TForm68& card) {
            card.takePerson({person, QStringLiteral("Менеджер")});
            card.takeContractor({1 + person % 2, QStringLiteral("Покупатель")});
            press([&] { card.onSave(); });
        });
        onWindow<TForm69>(ui_, [this](TForm69& lines) { press([&] { lines.onAdd(); }); });
        onWindow<TForm70>(ui_, [this](TForm70& ready) {
            if (!pickRow(ready.app_spec, rowsWhere(ready.app_spec, [](DataSet& d) {
                    return d.asDouble(QStringLiteral("done_shipped")) > 0;
                })))
                return;
            look();
            press([&] { ready.onChoose(); });
        });
        onWindow<TForm71>(ui_, [this](TForm71& card) {
            const double left = card.quantity.toDouble();
            if (left > 1 && chance(30)) card.quantity = QString::number(uniform(1, int(left) - 1));
            if (!card.stock.active() || card.stock.isEmpty()) return;
            card.stock.first();
            card.store = card.stock.asInt(QStringLiteral("id_stock"));
            card.onSave();
        });
        list.showFromMenu();
    }

    // The storekeeper ticks and ships a line of an open shipment document.
    void shipLine() {
        onWindow<TForm50>(ui_, [this](TForm50& store) { store.onShipping(); });
        onWindow<TForm67>(ui_, [this](TForm67& shipments) {
            DataSet& docs = shipments.stock_out;
            if (!pickRow(docs, rowsWhere(docs, [](DataSet& d) { return d.asInt(QStringLiteral("state")) == 0; }))) return;
            shipments.onOpen();
        });
        onWindow<TForm69>(ui_, [this](TForm69& lines) {
            if (!pickRow(lines.app_spec, rowsWhere(lines.app_spec, [](DataSet& d) {
                    return d.asInt(QStringLiteral("so_state")) == 0;
                })))
                return;
            look();
            if (chance(50)) press([&] { lines.onDoubleClick(); });
            else press([&] { lines.onShip(); });
        });
        forms_.get<TForm50>().showFromMenu();
    }

    // Part of a raw-material or blanks row to the other store.
    void transfer() {
        onWindow<TForm36>(ui_, [this](TForm36& store) {
            if (!pickRow(store.list(), rowsWhere(store.list(), [](DataSet& d) {
                    return d.asDouble(QStringLiteral("balance")) > 0;
                })))
                return;
            store.onTransfer();
        });
        onWindow<TForm73>(ui_, [this](TForm73& t) {
            const DataSet& row = *t.source;
            const qint64 from = row.asInt(QStringLiteral("id_stock")), item = row.asInt(QStringLiteral("id_ii")),
                         colour = row.asInt(QStringLiteral("id_ral"));
            t.target = from == 6 ? 7 : 6;
            t.onTargetCloseUp();
            const double free = row.asDouble(QStringLiteral("balance"));
            const int q = chance(10) ? int(free) + 5 : uniform(1, std::max(1, std::min(int(free), 20)));
            t.quantity = QString::number(q);
            look();
            press([&] { t.onSave(); });
            if (t.takeCloseRequest()) ledger_.transferred(from, *t.target, item, colour, q);
        });
        forms_.get<TForm36>().showFromMenu();
    }
};

const std::vector<Workstation::Road> Workstation::kRoads = {
    {3, &Workstation::acceptReceiptLine, "receipt"},  {5, &Workstation::reserveLine, "reserve"},
    {4, &Workstation::launchLine, "launch"},           {7, &Workstation::recordWork, "work record"},
    {3, &Workstation::receiveFinished, "finished goods"}, {3, &Workstation::putOnShipment, "shipment"},
    {3, &Workstation::shipLine, "shipping"},           {1, &Workstation::transfer, "transfer"},
};

}  // namespace

void prepareSoak(const QString& odbc) {
    Connection db;
    db.open(odbc);
    db.execute(QString::fromUtf8(kStock));
    db.execute(QString::fromUtf8(kWork).arg(1));
}

SoakResult runSoak(const SoakOptions& options, const std::function<void(const QString&)>& log) {
    SoakResult result;
    Ledger ledger(options.adminOdbc);
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int i = 0; i < options.workstations; ++i)
        stations.push_back(std::make_unique<Workstation>(i + 1, options.odbc, options.seed, ledger));

    std::mutex resultMutex;
    auto check = [&](const QString& when) {
        QStringList found;
        try {
            found = ledger.violations();
        } catch (const DbError& e) {
            found << QStringLiteral("the books could not be read: ") + e.text;
        }
        const std::lock_guard<std::mutex> lock(resultMutex);
        for (const QString& v : found) result.violations << when + QStringLiteral(": ") + v;
        if (log) log(QStringLiteral("%1: %2 disagreements").arg(when).arg(found.size()));
    };
    int round = 0;
    std::mt19937 roundRng(options.seed);
    int roundRoad = Workstation::pickRoad(roundRng);
    // All workstations start a round together; between rounds the next round's road is drawn and,
    // every few rounds, the books are checked.
    Connection office;  // brings new work now and then
    office.open(options.adminOdbc);
    auto between = [&]() noexcept {
        ++round;
        roundRoad = Workstation::pickRoad(roundRng);
        if (options.newWorkEvery > 0 && round % options.newWorkEvery == 0 && round < options.rounds) {
            try {
                office.execute(QString::fromUtf8(kWork).arg(round + 1));
            } catch (const DbError& e) {
                const std::lock_guard<std::mutex> lock(resultMutex);
                result.violations << QStringLiteral("round %1: new work not written: %2").arg(round).arg(e.text);
            }
        }
        if (options.checkEvery > 0 && round % options.checkEvery == 0 && round < options.rounds)
            check(QStringLiteral("round %1").arg(round));
    };
    std::barrier sync(options.workstations, between);
    std::vector<std::thread> threads;
    for (auto& s : stations) {
        threads.emplace_back([&, station = s.get()] {
            for (int r = 0; r < options.rounds; ++r) {
                station->step(roundRoad);
                sync.arrive_and_wait();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    check(QStringLiteral("after round %1").arg(options.rounds));
    result.rounds = round;
    for (const auto& s : stations) {
        result.commands += s->commands;
        result.refusals += s->refusals;
        for (const auto& [text, n] : s->refusalTexts) result.refusalTexts[text] += n;
        result.violations << s->violations;
    }
    return result;
}
