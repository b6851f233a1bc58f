#pragma once
// TForm72 "Отпуск в производство (72)": releases material and paint for one request line, opened
// by the reserve routine of TForm48 with `issueFor`. Mode 0 reserves for a line of current
// production (splitting the line when only part of it is released; the line goes to "Склад"); mode
// 48 issues at once for the excess of a work record (a new line in "Пр-во", handed back to the
// caller, which hands it on to the work-record window).
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

// What the caller hands the window: the line and what it shows for it.
struct IssueLine {
    int mode = 0;              // 0 or 48 (see above)
    DataSet* lines = nullptr;  // the list whose current row is the line
    qint64 request = 0;        // the request document, named in the caption
    qint64 material = 0;       // the item whose free stores "Склад расхода ТМЦ:" offers
    qint64 paint = 0;          // the paint; below 1 the product is not painted
    QString quantity;          // "Количество:"
    bool quantityEditable = true;
    double need = 0;           // the material need shown after "Потребность ТМЦ:"
};

// What the window hands back once it closes.
struct Issued {
    bool done = false;       // reserved or issued; false after a refusal or "Отмена"
    qint64 extraLineId = 0;  // mode 48: the new line in production
    double quantity = 0;     // mode 48: the pieces issued on it
};

class TForm72 : public Form {
    QOR_FORM(TForm72)
public:
    explicit TForm72(Forms& forms);

    DataSet Stock;            // stores where the material is free
    DataSet ral_stock;        // stores that hold the paint
    DataSet insert_app_spec;  // the split: a new line made by the server
    DataSet spec_out;         // the issue lines of a line
    DataSet ral_price;        // the cost of a line's paint issue line
    DataSet proc_tech;        // the routing of the line's product with its material's stock price
    DataSet price_ral;        // a paint's stock price

    // The line worked on: the current row of the list the caller handed over (the shared
    // `app_spec` unless it handed over another).
    DataSet& lines() const;

    // What this showing hands back; set by "Записать", cleared by a refusal.
    Issued result;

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

    // Shows the window for `line` and hands back what it did. The store lists are closed and the
    // mode put back afterwards, however the window ends.
    Issued issueFor(const IssueLine& line);

    // What the window does before showing: the line, the caption naming the request, the store
    // lists of the material and the paint opened, the boxes filled, the choices and the result
    // cleared.
    void prepare(const IssueLine& line);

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
    DataSet* lines_ = nullptr;
};

inline const QString kTooManyPieces = QStringLiteral("Указано избыточное кол-во изделий!");
inline const QString kNotEnoughMaterial = QStringLiteral("Недостаточно ТМЦ!");
inline const QString kNotEnoughPaint = QStringLiteral("Недостаточно краски!");
inline const QString kNoRouting = QStringLiteral("Техпроцесс не найден!");
