#pragma once
// A new work record filled in the way a master does it: the product, then its line in production
// (each drop-down reads what follows from it when it closes up), the worker, the quantity and the
// hours. For tests and benchmarks.
#include <QDate>
#include <QString>
#include <functional>

#include "shopfloor/work_record.h"

struct WorkRecordEntry {
    qint64 product = 0;
    qint64 line = 0;
    ChosenRow worker;
    QString quantity, hours;
};

// `closeUp` runs each drop-down's close-up (as the program runs a command, say); directly when empty.
inline void fillNew(TForm11& record, const QDate& day, const WorkRecordEntry& entry,
                    const std::function<void(const std::function<void()>&)>& closeUp = {}) {
    const auto press = [&](const std::function<void()>& step) {
        if (closeUp) closeUp(step);
        else step();
    };
    record.prepareNew(day);
    record.onShow();
    record.productChoice = entry.product;
    press([&] { record.onProductCloseUp(); });
    record.lineChoice = entry.line;
    press([&] { record.onLineCloseUp(); });
    record.takePerson(entry.worker);
    record.quantity = entry.quantity;
    record.hours = entry.hours;
}
