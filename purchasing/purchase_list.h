#pragma once
// TForm60 "Заявки на закупку (60)": purchase requests to suppliers. Opens the request card (TForm61),
// the lines of a request (TForm62) and the contractor list to set a request's supplier.
#include "data/dataset.h"
#include "data/form.h"

class TForm60 : public Form {
    QOR_FORM(TForm60)
public:
    explicit TForm60(Forms& forms);

    // Own list of the requests with their state and sum.
    DataSet purchase_doc;

    // "Снабжение" / "Закупка": the list opened for the showing and closed after it.
    void showFromMenu();

    void onAdd();       // "Добавить": the card of a new request
    void onEdit();      // "Изменить": the card of the current request, when it is past drawing up
    void onDelete();    // "Удалить": the current request, when it is past drawing up
    void onOpenLines(); // double click: the lines of the current request
    // The "..." of the supplier cell: the contractor list in mode 60; the contractor chosen there
    // becomes the supplier of the request at once.
    void onSupplier();

    // Reads the list again on the same row (when it is shown).
    void reread();
};
