#include "catalogue/item_card_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

TForm7View::TForm7View(TForm7& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* group = new QGroupBox(QStringLiteral("Данные ТМЦ"), this);
    auto* fields = new QFormLayout(group);
    marka_ = new QLineEdit(group);
    marka_->setMinimumWidth(320);
    unit_ = new KeyBox(f_.msm, QStringLiteral("s_identification"), group);
    massa_ = new NumberBox(group);
    kind_ = new KeyBox(f_.nomenclature, QStringLiteral("s_caption"), group);
    type_ = new KeyBox(f_.ii_type, QStringLiteral("s_caption"), group);
    width_ = new NumberBox(group);
    thick_ = new NumberBox(group);
    massaKg_ = new NumberBox(group);
    ralCons_ = new NumberBox(group);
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

    auto* save = new QPushButton(QStringLiteral("Записать"), this);
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    fixBorder();
}

void TForm7View::load() {
    FormView::load();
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

void TForm7View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    marka_->setFocus();
}

void TForm7View::wheelEvent(QWheelEvent* event) {
    if (!stepByWheel(kind_, event)) FormView::wheelEvent(event);
}
