#pragma once
// TForm7 "Ведение (7)": the card of one item, adding (mode 1) or changing (mode 2) the current row of
// the catalogue.
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm7 : public Form {
    QOR_FORM(TForm7)
public:
    explicit TForm7(Forms& forms);

    // Text boxes.
    QString marka;     // "Наименование"
    QString massa;     // "Расх. МТР"
    QString width;     // "Длина (мм)"
    QString thick;     // "Толщина (мм)"
    QString massa_kg;  // "Масса"
    QString ral_cons;  // "Расх. краски"
    // Drop-downs: the chosen key, none when empty.
    std::optional<qint64> kind;  // "Вид номенклатуры"
    std::optional<qint64> type;  // "Тип"
    std::optional<qint64> unit;  // "Ед. изм."

    // Lookups, opened and closed by the window that shows the card.
    DataSet nomenclature, ii_type, msm;
    void openLookups();
    void closeLookups();

    void clearBoxes();
    // Fills the boxes from the current row of the catalogue.
    void fillFrom(const DataSet& row);

    void onClosed() override;
    void onSave();  // "Записать"
};
