#pragma once
// TForm63 "Закупка (63)": a new line of a purchase request — a material or a paint chosen in the
// catalogue, the quantity to buy and the unit price.
#include <QString>

#include "data/dataset.h"
#include "requests/line_card.h"

class TForm63 : public LineCard {
    QOR_FORM(TForm63)
public:
    explicit TForm63(Forms& forms);

    qint64 requestId = 0;
    qint64 materialId = 0;
    QString groupCaption;  // "Заявка на закупку № {id}"
    QString materialName;  // "МТР:" (read-only, filled by the chooser)
    QString unitLabel;     // beside "Количество:"
    QString quantity, price;

    // Own query: lines of the request with a material (parameters id_gds, id_purchase_doc).
    DataSet cnt_ii;

    enum class Box { None, Material, Quantity, Price };
    Box focus = Box::None;

    // "Добавить" of the lines window: mode 1, the boxes and the unit label cleared.
    void prepareNew(qint64 request);

    void onChooseMaterial();  // "...": the catalogue in mode 63
    void onSave();            // "Записать"
};
