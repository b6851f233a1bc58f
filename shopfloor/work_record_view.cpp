/*
 * Builds the Qt window for the TForm11 logic object: a group of form rows for the work record, a
 * record label beside the save button, and a brigade grid whose button row also takes over the
 * exit button. load copies the logic's values and enable flags into the widgets, and store copies
 * only the editable boxes back. Every user action goes through run, which calls one TForm11
 * handler inside CardView::command, refuses nested commands through running_, and then puts the
 * focus on the box the logic named in its focus field.
 */
#include "shopfloor/work_record_view.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A form row whose label names the box (Alt+letter and screen readers reach the box).
void addRow(QFormLayout* form, const QString& caption, QWidget* box, QLayout* row = nullptr) {
    // The label is parented to the form's widget and made the box's buddy. When a separate row
    // layout is given, as for the worker box with its "..." button, the label still points at the
    // box while the whole row fills the field column.
    auto* label = new QLabel(caption, form->parentWidget());
    label->setBuddy(box);
    if (row) form->addRow(label, row);
    else form->addRow(label, box);
}

// Price and sum fields only show values computed by the logic, so they are read-only and left out
// of the Tab order.
NumberBox* displayBox(QWidget* parent) {
    auto* box = new NumberBox(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

TForm11View::TForm11View(TForm11& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Закрыто мастером"), QStringLiteral("Выход"), parent), f_(logic) {
    // load enables or disables every field row at once through this group pointer.
    group = qobject_cast<QGroupBox*>(fields->parentWidget());
    // The product and line lists show their s_full_caption text, while setKey and key work with
    // id_ii and id_app_spec respectively.
    productBox = new KeyBox(f_.products, QStringLiteral("s_full_caption"), KeyBox::NoOptions, this);
    productBox->setKeyField(QStringLiteral("id_ii"));
    lineBox = new KeyBox(f_.lines, QStringLiteral("s_full_caption"), KeyBox::NoOptions, this);
    lineBox->setKeyField(QStringLiteral("id_app_spec"));
    for (KeyBox* box : {productBox, lineBox}) {
        // A fixed minimum width with this adjust policy stops long captions from stretching the
        // window as the lists change.
        box->setMinimumWidth(460);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    workerBox = new QLineEdit(this);
    workerBox->setReadOnly(true);
    // Paired with eventFilter: a click on this read-only box opens the worker chooser in the same
    // way as the "..." button.
    workerBox->installEventFilter(this);
    chooseWorker = new QPushButton(QStringLiteral("..."), this);
    chooseWorker->setFixedWidth(28);
    // Without this, Enter in a field could press "..." instead of the save button, which load
    // makes the default while the fields are enabled.
    chooseWorker->setAutoDefault(false);
    auto* workerRow = new QHBoxLayout;
    workerRow->addWidget(workerBox);
    workerRow->addWidget(chooseWorker);
    operationBox = new QLineEdit(this);
    operationBox->setReadOnly(true);
    // The operation is filled by the logic and never typed, so it takes no focus.
    operationBox->setFocusPolicy(Qt::NoFocus);
    quantityBox = new NumberBox(this);
    hoursBox = new DigitsBox(this);
    dateBox = new QDateEdit(this);
    dateBox->setCalendarPopup(true);
    dateBox->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    defectsBox = new DigitsBox(this);
    basePriceBox = displayBox(this);
    totalPriceBox = displayBox(this);
    sumBox = displayBox(this);
    addRow(fields, QStringLiteral("Продукция"), productBox);
    addRow(fields, QStringLiteral("Строка"), lineBox);
    addRow(fields, QStringLiteral("ФИО"), workerBox, workerRow);
    addRow(fields, QStringLiteral("Операция"), operationBox);
    addRow(fields, QStringLiteral("Кол-во"), quantityBox);
    addRow(fields, QStringLiteral("Время"), hoursBox);
    addRow(fields, QStringLiteral("Дата"), dateBox);
    addRow(fields, QStringLiteral("Брак"), defectsBox);
    addRow(fields, QStringLiteral("Цена база"), basePriceBox);
    addRow(fields, QStringLiteral("Цена итог"), totalPriceBox);
    addRow(fields, QStringLiteral("Сумма"), sumBox);
    setWheelBoxes({productBox, lineBox});

    // "Запись" with the record id beside it; "Выход" moves down to the brigade's buttons.
    saveButton->setText(QStringLiteral("Запись"));
    // This relies on the second item of CardView's top layout being its horizontal save/cancel
    // row; the cancel button is taken out of it and the record label goes first.
    auto* saveRow = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    saveRow->removeWidget(cancelButton);
    recordLabel = new QLabel(this);
    recordLabel->setMinimumWidth(80);
    saveRow->insertWidget(0, recordLabel);
    // exitButton is the same object as cancelButton, so whatever CardView connected to the cancel
    // button still works after it moves.
    exitButton = cancelButton;

    // The top layout is assumed to be vertical, so the brigade title, grid and button row stack
    // below the save row.
    auto* column = static_cast<QVBoxLayout*>(layout());
    auto* brigadeTitle = new QLabel(QStringLiteral("Бригада"), this);
    // One column, "s_caption", left aligned and 420 pixels wide, with no sorting options given.
    brigadeGrid = new DataGrid(f_.brigade, {{QStringLiteral("Фамилия Имя Отчество"), QStringLiteral("s_caption"),
                                             Qt::AlignLeft | Qt::AlignVCenter, 420, false, {}}},
                               this);
    brigadeGrid->setMinimumHeight(150);
    brigadeTitle->setBuddy(brigadeGrid);
    column->addWidget(brigadeTitle);
    column->addWidget(brigadeGrid);
    auto* brigadeRow = new QHBoxLayout;
    addMember = new QPushButton(QStringLiteral("Добавить"), this);
    removeMember = new QPushButton(QStringLiteral("Удалить"), this);
    divideButton = new QPushButton(QStringLiteral("Сохранить"), this);
    for (QPushButton* b : {addMember, removeMember, divideButton}) {
        b->setAutoDefault(false);
        brigadeRow->addWidget(b);
    }
    // The stretch pushes the exit button to the right end, away from the three brigade buttons.
    brigadeRow->addStretch();
    brigadeRow->addWidget(exitButton);
    column->addLayout(brigadeRow);

    // activated is emitted only when the user picks an entry, so the setKey calls in load do not
    // start these handlers again.
    connect(productBox, &QComboBox::activated, this, [this] { run(&TForm11::onProductCloseUp); });
    connect(lineBox, &QComboBox::activated, this, [this] { run(&TForm11::onLineCloseUp); });
    connect(chooseWorker, &QPushButton::clicked, this, [this] { run(&TForm11::onChooseWorker); });
    // editingFinished fires on Enter and also when the box loses focus, for example to a message
    // box a command shows; the running_ check in run drops that second call.
    connect(quantityBox, &QLineEdit::editingFinished, this, [this] { run(&TForm11::onQuantityLeft); });
    connect(defectsBox, &QLineEdit::editingFinished, this, [this] { run(&TForm11::onDefectsLeft); });
    connect(hoursBox, &QLineEdit::editingFinished, this, [this] { run(&TForm11::onHoursLeft); });
    connect(saveButton, &QPushButton::clicked, this, [this] { run(&TForm11::onSave); });
    connect(addMember, &QPushButton::clicked, this, [this] { run(&TForm11::onAddMember); });
    connect(removeMember, &QPushButton::clicked, this, [this] { run(&TForm11::onRemoveMember); });
    connect(divideButton, &QPushButton::clicked, this, [this] { run(&TForm11::onDivide); });
    fixBorder();
}

// The focus is applied only while the window is visible; if the command hid it, f_.focus stays set
// and showEvent applies it the next time the window appears.
void TForm11View::run(void (TForm11::*fn)()) {
    // Leaving a box while a command shows a message must not start another command.
    if (running_) return;
    running_ = true;
    command([this, fn] { (f_.*fn)(); });
    running_ = false;
    if (isVisible()) applyFocus();
}

// Same guard as run, but no focus is applied afterwards, because leaving the window is up to
// f_.onExit.
void TForm11View::reject() {
    if (running_) return;
    running_ = true;
    command([this] { f_.onExit(); });
    running_ = false;
}

// The logic names a box and the view picks the widget. Worker maps to the "..." button because the
// worker box itself is read-only. The request is cleared once it has been read, so it is used only
// once, and a disabled target is skipped. A text box gets its content selected so that typing
// replaces it.
void TForm11View::applyFocus() {
    QWidget* target = nullptr;
    switch (f_.focus) {
    case TForm11::Box::None: break;
    case TForm11::Box::Product: target = productBox; break;
    case TForm11::Box::Line: target = lineBox; break;
    case TForm11::Box::Worker: target = chooseWorker; break;
    case TForm11::Box::Quantity: target = quantityBox; break;
    case TForm11::Box::Hours: target = hoursBox; break;
    case TForm11::Box::Defects: target = defectsBox; break;
    }
    f_.focus = TForm11::Box::None;
    if (target && target->isEnabled()) {
        target->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    }
}

// The base load runs first, then each box is filled from the logic. An invalid f_.date leaves the
// date edit on the date it already shows.
void TForm11View::load() {
    CardView::load();
    productBox->setKey(f_.productChoice);
    lineBox->setKey(f_.lineChoice);
    workerBox->setText(f_.workerName);
    operationBox->setText(f_.operationName);
    quantityBox->setText(f_.quantity);
    hoursBox->setText(f_.hours);
    defectsBox->setText(f_.defects);
    if (f_.date.isValid()) dateBox->setDate(f_.date);
    basePriceBox->setText(f_.basePriceText);
    totalPriceBox->setText(f_.totalPriceText);
    sumBox->setText(f_.sumText);
    recordLabel->setText(f_.recordLabel);
    // Disabling the group also disables the worker box and button inside it, so workerEnabled only
    // makes a difference while fieldsEnabled is true.
    group->setEnabled(f_.fieldsEnabled);
    saveButton->setEnabled(f_.fieldsEnabled);
    saveButton->setDefault(f_.fieldsEnabled);
    workerBox->setEnabled(f_.workerEnabled);
    chooseWorker->setEnabled(f_.workerEnabled);
    // The grid and all three brigade buttons share a single flag, brigadeEnabled, while the exit
    // button stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{brigadeGrid, addMember, removeMember, divideButton})
        w->setEnabled(f_.brigadeEnabled);
}

// Only what the user can edit is read back. Worker, operation, prices and the record label come
// from the logic alone. QDateEdit always holds a valid date, so f_.date is set even when load
// skipped it.
void TForm11View::store() {
    f_.productChoice = productBox->key();
    f_.lineChoice = lineBox->key();
    f_.quantity = quantityBox->text();
    f_.hours = hoursBox->text();
    f_.defects = defectsBox->text();
    f_.date = dateBox->date();
}

// This applies a focus request the logic made before the window was shown.
void TForm11View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}

bool TForm11View::eventFilter(QObject* watched, QEvent* event) {
    // The press is swallowed, so the read-only box gets no cursor or selection from it. A press on
    // a disabled box goes on to the base filter.
    if (watched == workerBox && event->type() == QEvent::MouseButtonPress && workerBox->isEnabled()) {
        run(&TForm11::onChooseWorker);
        return true;
    }
    return CardView::eventFilter(watched, event);
}
