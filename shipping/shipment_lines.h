#pragma once
// "Спецификация (69)": the lines of one shipment document. The shipper adds ready quantities of
// request lines (which reserves them in the chosen store) and deletes unshipped lines (which gives
// the reserve and the shipping ledger back, and the request lines the state they had before the
// line was put on); the storekeeper ticks and ships them: shipping takes
// the quantity off the store, and closes the request lines, the request and the document once
// everything is shipped.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm69 : public Form {
    QOR_FORM(TForm69)
public:
    explicit TForm69(Forms& forms);

    DataSet app_spec;        // the document's lines
    DataSet all_shipped;     // what of a request, product and colour is not yet on shipment lines
    DataSet all_sh_app_doc;  // the lowest state of a request's lines
    DataSet all_sh_so;       // the lowest state of a document's lines
    // After a line is deleted: how many lines of its request, product and colour are still on
    // shipment lines, what of the order is not, and how many request lines are in "Отгрузка" and in
    // "Отгружено".
    DataSet left_on_lines;

    // The document, from the current row of the document list.
    qint64 shipmentId = 0, personId = 0, contractorId = 0, departmentId = 0;
    int shipmentState = 0;
    QString number, contractor, date, person;  // "Номер:", "Контрагент:", "Дата отгр.:", "Исполнитель:"

    bool addEnabled = true, deleteEnabled = true;   // "Добавить", "Удалить"
    bool shipVisible = false, shipEnabled = true;   // "Отгрузить"

    void prepare(const DataSet& shipments);
    // Activation: the commands by the document list's mode and the document's state.
    void onShow() override;
    // After the window closed: "Добавить", "Удалить" and "Отгрузить" usable again.
    void enableCommands();

    void onAdd();          // "Добавить": ready request lines of the document's employee
    void onDelete();       // "Удалить"
    void onShip();         // "Отгрузить"
    void onDoubleClick();  // ticks the line (storekeeper's mode) and ships it

private:
    void refreshLines();
    // Locks the document and the line's request, then the line; false (with a message and the list
    // read again) when the line was shipped or deleted meanwhile.
    bool lockLine(qint64 line, qint64 request);
    void shipCurrent();
    // After a deleted line: the request lines of its request, product and colour go back to the
    // state that what is left on shipment lines gives them.
    void restoreRequestStates(qint64 product, qint64 colour, qint64 doc);
};

inline const QString kLineShippedElsewhere =
    QStringLiteral("Строку уже отгрузили или удалили на другом рабочем месте.");
