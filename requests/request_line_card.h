#pragma once
// TForm44 "Ведение данных (44)": one new line of a production request — a product that has a tech
// process (chosen in the catalogue), its quantity, its colour when it is painted, and its price,
// checked against the product's cost with VAT.
#include <QString>

#include "data/dataset.h"
#include "requests/line_card.h"

class TForm44 : public LineCard {
    QOR_FORM(TForm44)
public:
    explicit TForm44(Forms& forms);

    qint64 requestId = 0;
    // The chosen product, the source material of its tech process and whether it is painted.
    qint64 productId = 0, materialId = 0;
    int painted = 0;

    // Boxes.
    QString groupCaption;  // "Заявка в производство № {id}"
    QString productName;   // "Изделие:" (read-only, filled by the chooser)
    QString unitLabel;     // the product's unit beside it
    QString quantity;      // "Количество:"
    qint64 ralChoice = 0;  // "RAL:" key, 0 for nothing chosen
    QString price;         // "Цена:"

    // Own queries: lines of the request with a product and colour; the paints offered as colours;
    // the product's cost with and without VAT.
    DataSet cnt_ii, ral, cost_price;

    enum class Box { None, Product, Quantity, Ral, Price };
    Box focus = Box::None;

    // "Добавить" of the lines window: mode 1, the boxes cleared, the colours read, nothing chosen.
    void prepareNew(qint64 request);
    // The text after "Себестоимость (с НДС):".
    QString costWithVat() const;

    void onChooseProduct();  // "..." or a click in the product box: the catalogue in mode 44
    void onSave();           // "Записать"
    void onClosed() override;
};

inline const QString kDuplicateLine = QStringLiteral("Такая позиция есть в спецификации!");
