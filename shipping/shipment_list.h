#pragma once
// "Заявки на отгрузку (67)": the shipment documents, newest first. From the main menu (mode 32) a
// new one can be made; from the finished-goods store (mode 50) the storekeeper only opens them to
// check and ship their lines.
#include "data/dataset.h"
#include "data/form.h"

class TForm67 : public Form {
    QOR_FORM(TForm67)
public:
    explicit TForm67(Forms& forms);

    DataSet stock_out;

    bool addVisible() const { return Tag == 32; }  // "Добавить"

    // The main menu's "Заявки на отгрузку": mode 32, the list read for the showing.
    void showFromMenu();
    void onShow() override;  // the list is open while shown

    void onAdd();   // "Добавить": a new document, then the list again
    void onOpen();  // double click: the lines of the current document
};
