#pragma once
// The books of the plant checked against the documents that moved them. Opened on a database, it
// takes what the stock rows hold then as the opening balance of each warehouse, item and colour;
// every check afterwards says where the books no longer agree with what happened since:
//  - count = opening + accepted receipts + transfers in - transfers out - work-record write-offs
//    - shipped shipment lines;
//  - reserve = opening + issue lines - write-offs + shipment lines not yet shipped;
//  - no count and no reserve below 0;
//  - the movement log adds up to the stock, and its last balance is the stock;
//  - every stock row of an item and colour carries the same costs, an uncoloured item's cost price
//    in the catalogue is that of its rows, and an average cost lies between the costs it averaged
//    (the opening one and those of the receipts since);
//  - a request line is received into the finished-goods store once, with its line marked received;
//    a line is launched once (one work order per operation); the shipping ledger holds what the
//    shipment lines hold; a line is "Отгрузка" only with something on shipment lines and
//    "Отгружено" only with its whole order on them;
//  - a worker's time-sheet cell of a day holds the hours of his work records of that day and kind.
// Transfers leave no document, so whoever transfers tells the ledger (transferred()); nor does the
// share of a work record's excess, so whoever saves one tells it too (excessSaved()).
#include <QString>
#include <QStringList>
#include <mutex>

#include "data/connection.h"

class Ledger {
public:
    // `odbc`: a connection string of an account that may read every table.
    explicit Ledger(const QString& odbc);
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // A transfer that went through (TForm73): `quantity` of `item` in `colour` from one warehouse
    // to another.
    void transferred(qint64 from, qint64 to, qint64 item, qint64 colour, double quantity);

    // A work record saved with an excess (TForm11): `extraPieces` of it went to the extra line
    // `extraLine`, and were written off the store that line was issued from.
    void excessSaved(qint64 record, qint64 extraLine, double extraPieces);

    // What disagrees, one line each; empty when the books agree.
    QStringList violations();
    // The same as one text for test output ("" when the books agree).
    std::string report() { return violations().join(QLatin1Char('\n')).toStdString(); }

private:
    QStringList rowsOf(const QString& sql);

    Connection db_;
    std::mutex mutex_;  // transfers are told from several workstations' threads
};
