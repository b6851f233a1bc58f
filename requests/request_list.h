#pragma once
// TForm41 "Заявки в производство (41)": the customer production requests over the shared `app_doc`.
// Opens the header card (TForm43) to add or change a request and the lines window (TForm42).
#include "data/dataset.h"
#include "data/form.h"

class TForm41 : public Form {
    QOR_FORM(TForm41)
public:
    explicit TForm41(Forms& forms);

    DataSet& list() const;

    bool addVisible = true, deleteVisible = true;

    // Own query: the lines of a request that are past drawing up (parameter id_app_doc).
    DataSet cnt_order_in;

    // "Маркетинг" / "Заявки в производство": mode 0, `app_doc` opened and sorted by date and
    // employee for the showing; afterwards `app_doc` and the shared `stock` closed.
    void showFromMenu();

    void onAdd();        // "Добавить": the header card for a new request
    void onEdit();       // "Изменить": the header card, for a request still being drawn up
    void onDelete();     // "Удалить": the request with all its lines, while none is in work
    void onOpenLines();  // double click or the "..." cell: the lines of the request
};

inline const QString kRequestHasLinesInWork =
    QStringLiteral("У ордера есть принятые строки спецификации!\nУдаление невозможно.");
