#pragma once
// TForm41 "Заявки в производство (41)": the customer production requests over the shared `app_doc`.
// Opens the header card (TForm43) to add or change a request and the lines window (TForm42).
#include "data/dataset.h"
#include "data/list_form.h"

class TForm41 : public ListForm {
    QOR_FORM(TForm41)
public:
    explicit TForm41(Forms& forms);

    DataSet& list() const override;
    bool hasSearch() const override { return false; }

    // Own query: the lines of a request that are past drawing up (parameter id_app_doc).
    DataSet cnt_order_in;

    // "Маркетинг" / "Заявки в производство": mode 0, `app_doc` opened and sorted by date and
    // employee for the showing; afterwards `app_doc` and the shared `stock` closed.
    void showFromMenu() override;

    void onAdd() override;     // "Добавить": the header card for a new request
    void onDelete() override;  // "Удалить": the request with all its lines, while none is in work
    void onOpenLines();        // double click or the "..." cell: the lines of the request
    void onRowActivated() override { onOpenLines(); }

protected:
    void onChange() override;  // "Изменить": the header card, for a request still being drawn up
};

inline const QString kRequestHasLinesInWork =
    QStringLiteral("У ордера есть принятые строки спецификации!\nУдаление невозможно.");
