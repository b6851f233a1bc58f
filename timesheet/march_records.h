#pragma once
// The time-sheet tests' month: March 2031, which the demo plant never reaches, with today in the
// middle of it. Work is recorded for the demo's first employees (by id) on the first product with a
// routing, at its first operation.
#include <QDate>
#include <QString>
#include <QStringList>

#include "test_db.h"

class MarchRecords : public DbTest {
protected:
    MarchRecords() {
        const QStringList people = scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from "
                                                         "(select id from cmn_contractor.person where b_employee "
                                                         "order by id limit 3) p"))
                                       .split(QLatin1Char(','));
        anna = people.value(0);
        boris = people.value(1);
        vera = people.value(2);
        product = scalar(QStringLiteral("select min(id_inventory_items) from mnf_proc_tech.proc_tech"));
        operation = scalar(QStringLiteral("select min(id) from mnf_operation.operation where id_inventory_items = ") + product);
    }
    static QDate midMarch() { return QDate(2031, 3, 14); }

    QString anna, boris, vera, product, operation;
};
