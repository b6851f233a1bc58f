#include "routing/operation_type_card_view.h"

#include <QIcon>

// Unlike the other cards this one has no box around its fields, keeps a sizeable border and shows
// no program icon.
TForm9View::TForm9View(TForm9& logic, QWidget* parent) : CardView(logic, QString(), QStringLiteral("Отмена"), parent), f_(logic) {
    setWindowIcon(QIcon());
    name_ = new QLineEdit(this);
    name_->setMaxLength(254);
    name_->setMinimumWidth(360);
    description_ = new QPlainTextEdit(this);
    description_->setMinimumHeight(120);
    fields->addRow(QStringLiteral("Операция"), name_);
    fields->addRow(QStringLiteral("Описание"), description_);
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
}

void TForm9View::load() {
    CardView::load();
    name_->setText(f_.name);
    if (description_->toPlainText() != f_.description) description_->setPlainText(f_.description);
}

void TForm9View::store() {
    f_.name = name_->text();
    f_.description = description_->toPlainText();
}

void TForm9View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    name_->setFocus();
}
