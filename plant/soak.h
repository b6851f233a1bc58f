#pragma once
// Eight workstations at once: each with its own connection and its own windows, driving the roads
// of the plant on shared products and shared stock (receipts accepted, request lines reserved and
// issued, launched, worked on by one worker or a brigade, finished goods received, put on shipment
// and shipped, stock transferred). Every round each workstation does one step, chosen at random
// from a fixed seed; all start a round together so that they meet on the same rows. Afterwards, and
// every few rounds, the books are checked.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

struct SoakOptions {
    QString odbc;          // the workstations' account
    QString adminOdbc;     // an account that reads every table, for the books
    int workstations = 8;
    int rounds = 20;
    unsigned seed = 1;
    int checkEvery = 5;    // rounds between two checks of the books
    int newWorkEvery = 40; // rounds between two batches of new requests and receipt orders
};

struct SoakResult {
    int rounds = 0;
    long commands = 0;  // commands run, as buttons run them
    long refusals = 0;  // the program's own refusals (a second workstation told the stock is taken ...)
    std::map<QString, int> refusalTexts;
    QStringList violations;  // books that disagree, database errors, anything unexpected
};

// Puts the shared work on the demo plant: stock in the stores, requests with lines waiting for
// their reserve, receipt orders waiting for acceptance. More requests and orders come every
// `newWorkEvery` rounds.
void prepareSoak(const QString& odbc);

// Runs the workstations; `log` gets a line per check.
SoakResult runSoak(const SoakOptions& options, const std::function<void(const QString&)>& log = {});
