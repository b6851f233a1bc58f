#include "catalogue/kind_card_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

TForm29View::TForm29View(TForm29& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* group = new QGroupBox(QStringLiteral("Данные о позиции"), this);
    auto* fields = new QFormLayout(group);
    name_ = new QLineEdit(group);
    name_->setMinimumWidth(300);
    department_ = new KeyBox(f_.cb_department, QStringLiteral("s_caption"), group);
    fields->addRow(QStringLiteral("Наименование"), name_);
    fields->addRow(QStringLiteral("Склад"), department_);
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

void TForm29View::load() {
    FormView::load();
    name_->setText(f_.name);
    department_->setKey(f_.department);
}

void TForm29View::store() {
    f_.name = name_->text();
    f_.department = department_->key();
}

void TForm29View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    name_->setFocus();
}

void TForm29View::wheelEvent(QWheelEvent* event) {
    if (!stepByWheel(department_, event)) FormView::wheelEvent(event);
}
