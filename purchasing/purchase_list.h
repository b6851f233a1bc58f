#pragma once
// TForm60 "Заявки на закупку (60)": purchase requests to suppliers. Opens the request card (TForm61),
// the lines of a request (TForm62) and the contractor list to set a request's supplier.
#include "data/dataset.h"
#include "data/list_form.h"

class TForm60 : public ListForm {
    QOR_FORM(TForm60)
public:
    explicit TForm60(Forms& forms);

    // Own list of the requests with their state and sum (the list base reads it as its list).
    mutable DataSet purchase_doc;
    DataSet& list() const override { return purchase_doc; }
    bool hasSearch() const override { return false; }

    void onAdd() override;     // "Добавить": the card of a new request
    void onDelete() override;  // "Удалить": the current request, when it is past drawing up
    void onOpenLines();        // double click: the lines of the current request
    void onRowActivated() override { onOpenLines(); }
    // The "..." of the supplier cell: the contractor list in mode 60; the contractor chosen there
    // becomes the supplier of the request at once.
    void onSupplier();

    // Reads the list again on the same row (when it is shown).
    void reread();

protected:
    void onChange() override;  // "Изменить": the card of the current request, when it is past drawing up
};
