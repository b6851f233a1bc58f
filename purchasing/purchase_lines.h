#pragma once
// TForm62 "Заявка на закупку (62)": the lines of one purchase request. While the request is being
// drawn up its lines are added, deleted, repriced and approved (a double click toggles approval);
// closing the window when no line is left unapproved offers to close the request for editing.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm62 : public Form {
    QOR_FORM(TForm62)
public:
    explicit TForm62(Forms& forms);

    // The request, as the request list showed it when the window was opened.
    qint64 requestId = 0, requestState = 0, supplierId = 0;
    // The header "Заявка".
    QString numberText, supplierText, deliveryText, personText;

    bool addEnabled = true, deleteEnabled = true;

    // Own queries: the lines (parameter id_purchase_doc) and the number of lines still being drawn
    // up in a request that is itself being drawn up.
    DataSet purchase_spec, cnt_purchase;

    // Takes the request of the list's current row.
    void takeRequest(const DataSet& doc);

    void onAdd();       // "Добавить": a new line in TForm63
    void onToggle();    // double click: approve the line or withdraw its approval
    void onDelete();    // "Удалить"
    void onQuantity();  // "..." of the quantity cell: TForm66 for the quantity
    void onPrice();     // "..." of the price cell: TForm66 for the price
    // The window is about to close (by "Выход" or otherwise): false keeps it open.
    bool onCloseQuery();

    // Whether the current line may be repriced or its quantity changed.
    bool lineEditable() const;

    // Locks the line and its request and checks that the line is still in `shownState` and the
    // request still being drawn up. When another workstation changed them, says so, reads the
    // lines again and returns false.
    bool stillAsShown(qint64 lineId, qint64 shownState);

private:
    void editValue(int mode);
};

// The short message when another workstation got there first.
inline const QString kChangedElsewhere =
    QStringLiteral("Строку или заявку уже изменили на другом рабочем месте. Список обновлён.");
