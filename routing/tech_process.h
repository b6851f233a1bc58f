#pragma once
// TForm33 "Список операций (33)": one tech process — its header (product, name, source material)
// and its operations with the total of their prices.
//
// Modes: 1 a new tech process, 11 a new one for the item fixed by the catalogue, 0 an existing one.
// The first successful save of a new header turns the mode into 0.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm33 : public Form {
    QOR_FORM(TForm33)
public:
    explicit TForm33(Forms& forms);

    qint64 tpId = 0;        // the tech process; 0 while new and unsaved
    qint64 itemId = 0;      // the product
    qint64 materialId = 0;  // the source material

    // Header boxes.
    QString headerCaption = QStringLiteral("Техпроцесс № ");
    QString itemBox;      // "Изделие:" (read-only, filled by the chooser)
    QString nameBox;      // "Наименование ТП:"
    QString materialBox;  // "Исходный ТМЦ:" (read-only, filled by the chooser)
    // The header as last loaded or saved, to tell whether it was changed.
    QString rememberedItem, rememberedName, rememberedMaterial;
    // The header box a refused save sends the user back to; the view moves the focus there.
    enum class Box { None, Item, Name, Material };
    Box focus = Box::None;

    // Own query: the total of the operation prices ("Итого:"), parameter id_pt.
    DataSet full_price;
    QString total() const;  // as shown after "Итого:", empty without operations

    DataSet& operations() const;

    // The operation commands and "Сохранить и выйти" work on a saved tech process only.
    bool operationsEnabled() const { return tpId != 0; }
    // The product chooser is not offered while the catalogue is open beneath.
    bool itemChooserEnabled() const;

    void onChooseItem();      // "..." beside "Изделие:"
    void onChooseMaterial();  // "..." beside "Исходный ТМЦ:"
    void onSave();            // "Сохранить"
    void onSaveAndExit();     // "Сохранить и выйти"
    void onAdd();             // "Добавить" an operation
    void onEdit();            // "Изменить" an operation, double click
    void onDelete();          // "Удалить" an operation

private:
    void save(bool exitAfter);
    void refreshTotal();
};
