#pragma once
// TForm7 "Ведение (7)": the card of one item, adding (mode 1) or changing (mode 2) a row of the
// catalogue.
#include <QString>
#include <optional>

#include "data/card_form.h"
#include "data/dataset.h"

class TForm7 : public CardForm {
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
    // Drop-downs: the chosen key, none when empty. A new item starts with the last ones chosen.
    std::optional<qint64> kind;  // "Вид номенклатуры"
    std::optional<qint64> type;  // "Тип"
    std::optional<qint64> unit;  // "Ед. изм."

    // Lookups, read when the card opens and closed when it closes.
    DataSet nomenclature, ii_type, msm;

protected:
    void clear() override;
    void fill(const DataSet& row) override;
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;

private:
    // Whether the typed paint consumption makes the item painted (1) or not (0).
    int painted() const;
};
