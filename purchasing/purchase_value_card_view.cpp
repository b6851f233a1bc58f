/*
 * Shows TForm66's single number box in a labelled row inside a group box. load sets the group
 * title and the label from the logic because prepare chooses them per mode; store copies the box
 * text back before save. Save runs onSave through command and then returns focus to the box, so
 * after an error typing goes on there.
 */
#include "purchasing/purchase_value_card_view.h"

#include "requests/card_rows.h"

TForm66View::TForm66View(TForm66& logic, QWidget* parent)
    : CardView(logic, QStringLiteral(" "), QStringLiteral("Отмена"), parent), f_(logic) {
    group_ = qobject_cast<QGroupBox*>(fields->parentWidget());
    value = new NumberBox(this, true);
    value->setMinimumWidth(160);
    label = addLabelledRow(fields, QStringLiteral("Цена:"), value);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        focusBox(value);
    });
    group_->setMinimumWidth(320);
    fixBorder();
}

void TForm66View::load() {
    CardView::load();
    group_->setTitle(f_.groupCaption);
    label->setText(f_.fieldLabel);
    value->setText(f_.value);
}

void TForm66View::store() { f_.value = value->text(); }

void TForm66View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    focusBox(value);
}
