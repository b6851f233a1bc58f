/*
 * Builds the parts of card windows. KeyBox fills a combo box from a DataSet's rows: each item
 * shows the display field and carries the key field as its data. It refills itself on every
 * DataSet::reset and restores the previous key. CardView puts a form layout, in a group box when a
 * title is given, above a save and cancel row. The mouse wheel steps the focused combo box, and on
 * show the first input found by walking the form rows through takesInput and firstInput gets the
 * focus.
 */
#include "card_view.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

KeyBox::KeyBox(DataSet& ds, const QString& display, Options options, QWidget* parent)
    : QComboBox(parent), ds_(ds), display_(display), options_(options) {
    setMaxVisibleItems(20);
    setMinimumWidth(220);
    connect(&ds_, &DataSet::reset, this, &KeyBox::fill);
    fill();
}

void KeyBox::fill() {
    // The current key is read before clear(), which drops items and selection; setKey at the end
    // restores it, or leaves nothing chosen if that key is no longer listed.
    const std::optional<qint64> keep = key();
    clear();
    // The empty entry carries no data, so key() reads it as no key.
    if (options_ & EmptyEntry) addItem(QString());  // no data: no key
    if (ds_.active()) {
        const int id = ds_.columnIndex(keyField_), shown = ds_.columnIndex(display_);
        // If either field is missing from the data set (columnIndex below 0), no rows are added,
        // leaving only the optional empty entry.
        for (int r = 0; id >= 0 && shown >= 0 && r < ds_.recordCount(); ++r) {
            const QString text = ds_.cell(r, shown);
            addItem(options_ & TrimmedTexts ? text.trimmed() : text, ds_.cell(r, id).toLongLong());
        }
    }
    setKey(keep);
}

void KeyBox::setKeyField(const QString& field) {
    keyField_ = field;
    fill();
}

std::optional<qint64> KeyBox::key() const {
    // Index -1 and the empty entry both give an invalid QVariant and so no key; any stored key, 0
    // included, is returned as is.
    const QVariant data = currentIndex() < 0 ? QVariant() : currentData();
    if (!data.isValid()) return std::nullopt;
    return data.toLongLong();
}

void KeyBox::setKey(std::optional<qint64> key) {
    // findData gives -1 for a key not listed, which clears the choice even when an empty entry
    // exists; without a key the empty entry at index 0 is chosen if there is one.
    if (key) setCurrentIndex(findData(*key));
    else setCurrentIndex(options_ & EmptyEntry ? 0 : -1);
}

CardView::CardView(Form& logic, const QString& group, const QString& cancel, QWidget* parent) : FormView(logic, parent) {
    auto* layout = new QVBoxLayout(this);
    if (group.isEmpty()) {
        fields = new QFormLayout;
        layout->addLayout(fields);
    } else {
        auto* box = new QGroupBox(group, this);
        fields = new QFormLayout(box);
        layout->addWidget(box);
    }
    // As the default button "Записать" takes Enter pressed in a field; the cancel button is not
    // auto-default, so focusing it does not take Enter over.
    saveButton = new QPushButton(QStringLiteral("Записать"), this);
    saveButton->setDefault(true);
    cancelButton = new QPushButton(cancel, this);
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

void CardView::wheelEvent(QWheelEvent* event) {
    auto* box = qobject_cast<QComboBox*>(focusWidget());
    // A turn away from the user (positive y) steps one row up (-1), a turn towards steps down
    // (+1), and a purely horizontal turn gives 0 and falls through to the base.
    const int step = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
    // An empty list set through setWheelBoxes keeps every box out, since contains() is then false
    // for all of them.
    if (!box || !box->isEnabled() || step == 0 || box->count() == 0 || (wheelBoxes_ && !wheelBoxes_->contains(box))) {
        FormView::wheelEvent(event);
        return;
    }
    // qBound stops at the ends: at row 0 a step of -1 stays 0 and nothing is emitted; from index
    // -1 a step of +1 lands on row 0.
    const int next = qBound(0, box->currentIndex() + step, box->count() - 1);
    if (next != box->currentIndex()) {
        box->setCurrentIndex(next);
        // setCurrentIndex alone emits only currentIndexChanged; activated is emitted by hand so
        // handlers of a user's choice run as for a pick from the list.
        emit box->activated(next);
    }
    event->accept();
}

namespace {

// Where a person types or chooses: a box that is not read-only, or the "..." of a box filled by
// choosing.
bool takesInput(const QWidget* w) {
    // Disabled widgets and widgets not reachable by Tab never count.
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    if (auto* button = qobject_cast<const QPushButton*>(w)) return button->text() == QLatin1String("...");
    // Any enabled, tab-focusable combo box counts, editable or not.
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

QWidget* firstInput(QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window)) return nullptr;
    if (takesInput(w)) return w;
    // A combo box or spin box that fails takesInput is not searched inside, so its inner line edit
    // is never picked.
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return nullptr;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QWidget* found = firstInput(child, window)) return found;
    return nullptr;
}

QWidget* firstInput(QLayoutItem* item, const QWidget* window) {
    if (!item) return nullptr;
    if (QWidget* w = item->widget()) return firstInput(w, window);
    // A nested layout is walked item by item, so widgets in a row's sub-layout are checked in
    // layout order.
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* found = firstInput(l->itemAt(i), window)) return found;
    return nullptr;
}

}  // namespace

QWidget* CardView::firstBox() const {
    for (int r = 0; r < fields->rowCount(); ++r)
        for (auto role : {QFormLayout::SpanningRole, QFormLayout::FieldRole})
            if (QWidget* found = firstInput(fields->itemAt(r, role), this)) return found;
    return nullptr;
}

void CardView::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    // FormView::showEvent runs load() first, so enabled and visible states are current before the
    // first box is looked for.
    if (QWidget* first = firstBox()) {
        first->setFocus();
        // The text is selected so the first key typed replaces it.
        if (auto* line = qobject_cast<QLineEdit*>(first)) line->selectAll();
    }
}
