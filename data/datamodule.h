#pragma once
// The data module: the one connection, the statement carriers, the shared data sets and the
// database decimal delimiter.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "connection.h"
#include "dataset.h"
#include "statement.h"

class TDataModule6;

// A carrier for statements without a result: its text is replaced, then it is executed once.
class Command {
public:
    Command(TDataModule6& dm, QString name) : dm_(dm), name_(std::move(name)) {}
    QString CommandText;  // the statement sent last
    void execute(const sql::Statement& statement);
    const QString& name() const { return name_; }

private:
    TDataModule6& dm_;
    QString name_;
};

// Every text the module sends, for tests that compare statements byte for byte.
class StatementObserver {
public:
    struct Entry {
        QString carrier;  // "cmd_all", "DelSmena", "H_Tabel_ins", "Control" or a data set's name
        QString text;
        bool statement;   // false for list queries
    };
    std::vector<Entry> entries;
    QStringList sent() const;     // texts of the carriers, in order
    QStringList queries() const;  // texts of data-set opens, in order
    void clear() { entries.clear(); }
};

class TDataModule6 : public QObject {
    Q_OBJECT
public:
    TDataModule6();
    ~TDataModule6() override;

    Connection ADO_DB;

    Command cmd_all{*this, QStringLiteral("cmd_all")};
    Command DelSmena{*this, QStringLiteral("DelSmena")};
    Command H_Tabel_ins{*this, QStringLiteral("H_Tabel_ins")};
    DataSet Control;

    // The database decimal delimiter, stored by every version check.
    QString delimiter = QStringLiteral(".");
    // The decimal-text normaliser with that delimiter.
    QString dec(const QString& typed) const;
    // A decimal computed by the program, in statement form (workstation text, then the normaliser).
    QString decComputed(double value) const;
    // The same two as statement values (a typed text that is no number is refused).
    sql::Value decimal(const QString& typed) const { return sql::dec(typed, delimiter); }
    sql::Value computed(double value) const { return sql::computed(value, delimiter); }

    // Runs the statement through `Control` (its previous text replaced) and leaves it open for reading.
    DataSet& control(const sql::Statement& statement);
    // A select that only takes row locks ("for update", "for no key update") for the command's
    // transaction: sent through Control, its rows not read.
    void lock(const sql::Statement& statement);

    // Shared data sets.
    DataSet workers, department, staffpos, role, jur_person, nomenclature, inventory_items, msm,
        operation_type, proc_tech, operation, stock, stock_in, app_doc, app_spec, spec_out;
    DataSet Smena1, Smena2, Smena3, Smena4;
    DataSet H_Tabel_1, H_Tabel_2, H_Tabel_3;
    DataSet ver;
    // All of them, for closing at reconnect and for tests.
    std::vector<DataSet*> sharedDataSets();
    // The four journal lists by shift kind 1..4 and the three time sheets by shift 1..3.
    DataSet& smena(int shift);
    DataSet& hTabel(int shift);

    // Connects; every open data set is closed first (what a window shows it opens when it shows it).
    void connect(const QString& odbcOrProviderString);
    void disconnect();
    // Opens the connection again with the account and database of the last connect, after the old
    // one was lost. Data sets keep the rows they hold; the next refresh reads over the new one.
    void reconnect();

    StatementObserver* observer = nullptr;

    // Units of work: while a command runs, the first statement opens a transaction that the end of
    // the command (or the next question to the user) commits.
    void beginCommand() { ++commandDepth_; }
    void endCommand(bool ok);  // a failed commit throws with the server's text
    bool commandRunning() const { return commandDepth_ > 0; }
    void commitPending();
    int suspendCommands() { const int d = commandDepth_; commandDepth_ = 0; return d; }
    void resumeCommands(int depth) { commandDepth_ = depth; }

    // Used by the carriers. A statement whose result is read lands in `into` (`Control` unless a
    // window names its own carrier).
    void send(const QString& carrier, const sql::Statement& statement, bool returnsRows, DataSet* into = nullptr);

private:
    int commandDepth_ = 0;
    QString sending_;
    QString connectedWith_;
};

// One command as one unit of work: begun when made; the destructor rolls it back unless commit()
// ran, whatever ended the command (a database error, any other exception, an early return).
class CommandScope {
public:
    explicit CommandScope(TDataModule6& dm) : dm_(dm) { dm_.beginCommand(); }
    ~CommandScope() { rollback(); }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    // Commits (throws with the server's text when the commit fails; the work is then gone).
    void commit() {
        ended_ = true;
        dm_.endCommand(true);
    }
    void rollback() noexcept {
        if (ended_) return;
        ended_ = true;
        dm_.endCommand(false);
    }

private:
    TDataModule6& dm_;
    bool ended_ = false;
};
