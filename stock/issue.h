#pragma once
// TForm72 "Отпуск в производство (72)": releases material and paint for one request line, opened
// by the reserve routine of TForm48. Mode 0 reserves for a line of current production (splitting
// the line when only part of it is released; the line goes to "Склад"); mode 48 issues at once for
// the excess of a work record (a new line in "Пр-во", handed back to the work-record window).
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm72 : public Form {
    QOR_FORM(TForm72)
public:
    explicit TForm72(Forms& forms);

    DataSet Stock;            // stores where the material is free
    DataSet ral_stock;        // stores that hold the paint
    DataSet insert_app_spec;  // the split: a new line made by the server
    DataSet spec_out;         // the issue lines of a line
    DataSet ral_price;        // the cost of a line's paint issue line

    // The line worked on: the current row of the shared `app_spec` (mode 0) or of TForm48's own
    // (mode 48).
    DataSet& lines() const;

    // Boxes.
    QString groupCaption;                  // "Заявка в производство №"
    QString quantity;                      // "Количество:"
    bool quantityEnabled = true;
    QString needLabel;                     // after "Потребность ТМЦ:"
    std::optional<qint64> stockChoice;     // "Склад расхода ТМЦ:"
    std::optional<qint64> paintChoice;     // "Склад расхода краски:"
    bool paintEnabled = false;

    enum class Box { None, Quantity, Store, PaintStore };
    Box focus = Box::None;

    // What the reserve routine does before showing: the caption naming the request, the store
    // choices cleared.
    void prepare(qint64 request);

    void onShow() override;   // an activation
    void onActivate();        // mode 0: the need follows the quantity
    void onQuantityLeft();    // likewise
    void onSave();            // "Записать"

private:
    struct Fresh {
        bool found = true, accepted = false;
        double open = 0, stkGds = 0, stkRal = 0;
    };
    Fresh lockAndRead(const DataSet& line, bool lockLine);
    void fail(const QString& message, Box box);
    void refreshNeed();
};

inline const QString kTooManyPieces = QStringLiteral("Указано избыточное кол-во изделий!");
inline const QString kNotEnoughMaterial = QStringLiteral("Недостаточно ТМЦ!");
inline const QString kNotEnoughPaint = QStringLiteral("Недостаточно краски!");
inline const QString kNoRouting = QStringLiteral("Техпроцесс не найден!");
