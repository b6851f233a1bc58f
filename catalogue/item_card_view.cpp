/*
 * Builds the item card's boxes over a TForm7 and moves values between the two: load copies the
 * card's fields into the boxes, and store copies the boxes back. The save button runs the card's
 * onSave through command.
 */
#include "catalogue/item_card_view.h"

TForm7View::TForm7View(TForm7& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные ТМЦ"), QStringLiteral("Отмена"), parent), f_(logic) {
    marka_ = new QLineEdit(this);
    marka_->setMaxLength(254);
    marka_->setMinimumWidth(320);
    // Each KeyBox shows one column of its lookup list and carries that row's key. A key that is
    // not in the list comes back from the box as none.
    unit_ = new KeyBox(f_.msm, QStringLiteral("s_identification"), KeyBox::TrimmedTexts, this);
    massa_ = new NumberBox(this);
    kind_ = new KeyBox(f_.nomenclature, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    type_ = new KeyBox(f_.ii_type, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    width_ = new NumberBox(this);
    thick_ = new NumberBox(this);
    massaKg_ = new NumberBox(this);
    ralCons_ = new NumberBox(this);
    // These object names let code find the drop-downs with findChild.
    unit_->setObjectName(QStringLiteral("unit"));
    kind_->setObjectName(QStringLiteral("kind"));
    type_->setObjectName(QStringLiteral("type"));
    fields->addRow(QStringLiteral("Наименование"), marka_);
    fields->addRow(QStringLiteral("Ед. изм."), unit_);
    fields->addRow(QStringLiteral("Расх. МТР"), massa_);
    fields->addRow(QStringLiteral("Вид номенклатуры"), kind_);
    fields->addRow(QStringLiteral("Тип"), type_);
    fields->addRow(QStringLiteral("Длина (мм)"), width_);
    fields->addRow(QStringLiteral("Толщина (мм)"), thick_);
    fields->addRow(QStringLiteral("Масса"), massaKg_);
    fields->addRow(QStringLiteral("Расх. краски"), ralCons_);
    // The wheel steps the kind only.
    setWheelBoxes({kind_});
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    fixBorder();
}

// The base load runs first, then every box is set from the card, the drop-downs by key.
void TForm7View::load() {
    CardView::load();
    marka_->setText(f_.marka);
    massa_->setText(f_.massa);
    width_->setText(f_.width);
    thick_->setText(f_.thick);
    massaKg_->setText(f_.massa_kg);
    ralCons_->setText(f_.ral_cons);
    kind_->setKey(f_.kind);
    type_->setKey(f_.type);
    unit_->setKey(f_.unit);
}

void TForm7View::store() {
    f_.marka = marka_->text();
    f_.massa = massa_->text();
    f_.width = width_->text();
    f_.thick = thick_->text();
    f_.massa_kg = massaKg_->text();
    f_.ral_cons = ralCons_->text();
    f_.kind = kind_->key();
    f_.type = type_->key();
    f_.unit = unit_->key();
}

// The focus is moved to the name box after the base show, so the card opens on it whatever the
// base class focused.
void TForm7View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    marka_->setFocus();
}
