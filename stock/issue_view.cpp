/*
 * Shows a TForm72 as a card with a quantity box, the need label and two store choosers over the
 * logic's Stock and ral_stock lists. load copies the logic's box fields into the widgets, and
 * store copies them back. Leaving the quantity and pressing "Записать" each run a logic handler
 * through run, which then moves focus to the box the logic named.
 */
#include "stock/issue_view.h"

#include <QEvent>

#include "stock/chooser_box.h"

TForm72View::TForm72View(TForm72& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка в производство №"), QStringLiteral("Отмена"), parent), f_(logic) {
    // The group box is the parent of the form layout that CardView provides, and its title later
    // shows the caption naming the request.
    group_ = qobject_cast<QGroupBox*>(fields->parentWidget());
    quantity = new NumberBox(this, true);
    need = new QLabel(this);
    storeBox = new KeyBox(f_.Stock, QStringLiteral("s_full_caption"), KeyBox::NoOptions, this);
    paintBox = new KeyBox(f_.ral_stock, QStringLiteral("s_full_caption"), KeyBox::NoOptions, this);
    for (KeyBox* box : {storeBox, paintBox}) box->setMinimumWidth(440);
    fields->addRow(QStringLiteral("Количество:"), quantity);
    auto* needCaption = new QLabel(QStringLiteral("Потребность ТМЦ:"), this);
    needCaption->setBuddy(quantity);
    fields->addRow(needCaption, need);
    fields->addRow(QStringLiteral("Склад расхода ТМЦ:"), storeBox);
    fields->addRow(QStringLiteral("Склад расхода краски:"), paintBox);
    connect(quantity, &QLineEdit::editingFinished, this, [this] {
        // Runs only while the window is visible, so an editingFinished raised while the window is
        // hidden does not rerun the need.
        if (isVisible()) run([this] { f_.onQuantityLeft(); });
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { run([this] { f_.onSave(); }); });
    fixBorder();
}

void TForm72View::run(const std::function<void()>& fn) {
    command(fn);
    if (isVisible()) applyFocus();
}

void TForm72View::applyFocus() {
    switch (f_.focus) {
    case TForm72::Box::Quantity: focusBox(quantity); break;
    case TForm72::Box::Store: focusBox(storeBox); break;
    case TForm72::Box::PaintStore: focusBox(paintBox); break;
    case TForm72::Box::None: break;
    }
    // focus is cleared after each use, so an old request cannot move the focus after a later
    // command.
    f_.focus = TForm72::Box::None;
}

void TForm72View::load() {
    CardView::load();
    group_->setTitle(f_.groupCaption);
    quantity->setText(f_.quantity);
    quantity->setEnabled(f_.quantityEnabled);
    need->setText(f_.needLabel);
    storeBox->setKey(f_.stockChoice);
    paintBox->setKey(f_.paintChoice);
    paintBox->setEnabled(f_.paintEnabled);
}

void TForm72View::store() {
    f_.quantity = quantity->text();
    f_.stockChoice = storeBox->key();
    // A disabled paint chooser hands back no store, so an unpainted line never sends a paint
    // store.
    f_.paintChoice = f_.paintEnabled ? paintBox->key() : std::nullopt;
}

void TForm72View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    // When the caller has fixed the quantity, the focus starts on the material store instead.
    focusBox(f_.quantityEnabled ? static_cast<QWidget*>(quantity) : storeBox);
}

// Coming back to the window counts as an activation: the need follows the quantity.
bool TForm72View::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && f_.visible) command([this] { f_.onActivate(); });
    return CardView::event(e);
}
