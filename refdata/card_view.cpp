/*
 * Shared card pieces: a drop-down that lists a data set's rows, and the card base that puts a
 * field group above a save and cancel row. The drop-down refills itself whenever its data set
 * resets and keeps the chosen key across the refill. The card turns the mouse wheel into stepping
 * the focused drop-down, and passes any other wheel use to the base view.
 */
#include "card_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

LookupBox::LookupBox(DataSet& ds, bool none, QWidget* parent) : QComboBox(parent), ds_(ds), none_(none) {
    setMinimumWidth(260);
    setMaxVisibleItems(20);
    // Refilled on every reset of the data set, so a reread list shows at once.
    connect(&ds_, &DataSet::reset, this, &LookupBox::fill);
    fill();
}

void LookupBox::fill() {
    // The key is saved before clear() and set again after filling, so a reread keeps the choice
    // when the key is still present.
    const qint64 keep = key();
    clear();
    if (none_) addItem(QString(), qint64(0));
    if (ds_.active()) {
        const int id = ds_.columnIndex(QStringLiteral("id")), caption = ds_.columnIndex(QStringLiteral("s_caption"));
        // If either column is missing the loop does not run, so only the empty entry, if any, is
        // left.
        for (int r = 0; id >= 0 && caption >= 0 && r < ds_.recordCount(); ++r) addItem(ds_.cell(r, caption), ds_.cell(r, id).toLongLong());
    }
    setKey(keep);
}

// currentIndex is -1 when nothing is chosen; that reads as key 0.
qint64 LookupBox::key() const { return currentIndex() < 0 ? 0 : currentData().toLongLong(); }

// Key 0 without the empty entry means nothing chosen (-1); otherwise findData returns -1 for a key
// not in the list.
void LookupBox::setKey(qint64 key) { setCurrentIndex(key == 0 && !none_ ? -1 : findData(key)); }

CardView::CardView(Form& logic, const QString& group, const QString& cancel, QWidget* parent) : FormView(logic, parent) {
    auto* box = new QGroupBox(group, this);
    fields = new QFormLayout(box);
    saveButton = new QPushButton(QStringLiteral("Записать"), this);
    saveButton->setDefault(true);
    cancelButton = new QPushButton(cancel, this);
    // The cancel button is not auto-default, so Enter stays on "Записать".
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
}

void CardView::wheelEvent(QWheelEvent* event) {
    auto* box = qobject_cast<QComboBox*>(focusWidget());
    // Wheel up gives -1, the previous entry; wheel down gives +1; zero vertical delta gives 0 and
    // falls through to the base view.
    const int step = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
    if (!box || !box->isEnabled() || step == 0) {
        FormView::wheelEvent(event);
        return;
    }
    // Clamped to the list: at index 0 a wheel up stays at 0, so nothing changes and no activated
    // signal is sent.
    const int next = qBound(0, box->currentIndex() + step, box->count() - 1);
    if (next != box->currentIndex()) {
        box->setCurrentIndex(next);
        // setCurrentIndex alone does not emit activated; emitting it makes the step act like a
        // choice made by the user.
        emit box->activated(next);
    }
    event->accept();
}
