#include "routing/operation_type_card_view.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Unlike the other windows this card keeps a sizeable border and no program icon.
TForm9View::TForm9View(TForm9& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    setWindowIcon(QIcon());
    auto* fields = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setMaxLength(254);
    name_->setMinimumWidth(360);
    description_ = new QPlainTextEdit(this);
    description_->setMinimumHeight(120);
    fields->addRow(QStringLiteral("Операция"), name_);
    fields->addRow(QStringLiteral("Описание"), description_);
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
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TForm9View::load() {
    FormView::load();
    name_->setText(f_.name);
    if (description_->toPlainText() != f_.description) description_->setPlainText(f_.description);
}

void TForm9View::store() {
    f_.name = name_->text();
    f_.description = description_->toPlainText();
}

void TForm9View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    name_->setFocus();
}
