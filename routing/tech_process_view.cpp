/*
 * Builds and runs the dialog of TForm33. It has a header with the product, the process name and
 * the source material, a grid over f_.operations(), and a row of command buttons. Each button and
 * each activated row hands its action to command(), which runs a method of TForm33. load() copies
 * the logic's boxes, total and enablement into the widgets, and store() copies back only the
 * editable name. After a save, applyFocus() reads the logic's focus request and clears it.
 */
#include "routing/tech_process_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/widgets/list_view.h"

TForm33View::TForm33View(TForm33& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    header_ = new QGroupBox(this);
    auto* h = new QGridLayout(header_);
    // Makes a narrow "..." button that runs fn through command(). fn is copied into the slot, so
    // each button keeps its own action.
    auto chooser = [this](auto fn) {
        auto* b = new QPushButton(QStringLiteral("..."), header_);
        b->setFixedWidth(28);
        // Buttons in a dialog are auto-default, so Enter in a box would press one. Every button
        // here turns that off.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, fn] { command(fn); });
        return b;
    };
    item_ = new QLineEdit(header_);
    item_->setReadOnly(true);
    name_ = new QLineEdit(header_);
    // Only the name is typed in. Product and material are read-only and change through their
    // choosers.
    name_->setMaxLength(254);
    material_ = new QLineEdit(header_);
    material_->setReadOnly(true);
    chooseItem_ = chooser([this] { f_.onChooseItem(); });
    chooseMaterial_ = chooser([this] { f_.onChooseMaterial(); });
    auto* save = new QPushButton(QStringLiteral("Сохранить"), header_);
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // This runs after the command, so focus lands on the box that the refused save left in
        // focus.
        applyFocus();
    });
    total_ = new QLabel(header_);
    total_->setMinimumWidth(80);
    // Each box named by its label.
    auto labelFor = [this](const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, header_);
        label->setBuddy(box);
        return label;
    };
    h->addWidget(labelFor(QStringLiteral("Изделие:"), item_), 0, 0);
    h->addWidget(item_, 0, 1);
    h->addWidget(chooseItem_, 0, 2);
    h->addWidget(labelFor(QStringLiteral("Наименование ТП:"), name_), 1, 0);
    // The name has no chooser, so it spans both the box column and the button column.
    h->addWidget(name_, 1, 1, 1, 2);
    h->addWidget(labelFor(QStringLiteral("Исходный ТМЦ:"), material_), 2, 0);
    h->addWidget(material_, 2, 1);
    h->addWidget(chooseMaterial_, 2, 2);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(save);
    saveRow->addStretch();
    saveRow->addWidget(new QLabel(QStringLiteral("Итого:"), header_));
    saveRow->addWidget(total_);
    h->addLayout(saveRow, 3, 0, 1, 3);
    h->setColumnMinimumWidth(1, 420);

    grid_ = new DataGrid(f_.operations(),
                         {centredColumn(QStringLiteral("Номер п.п."), QStringLiteral("orderby"), 75),
                          textColumn(QStringLiteral("Операция"), QStringLiteral("s_type"), 220),
                          textColumn(QStringLiteral("Результат"), QStringLiteral("s_state"), 160),
                          numberColumn(QStringLiteral("Цена"), QStringLiteral("price"), 80, kRateDecimals)},
                         this);
    grid_->setMinimumSize(600, 260);
    // Activating a row edits it only while the operation buttons are enabled, so the grid cannot
    // get round the lock that load() puts on them.
    connect(grid_, &DataGrid::activatedRow, this, [this] {
        if (f_.operationsEnabled()) command([this] { f_.onEdit(); });
    });

    auto button = [this](const QString& caption, auto fn) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, fn] { command(fn); });
        return b;
    };
    add_ = button(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    edit_ = button(QStringLiteral("Изменить"), [this] { f_.onEdit(); });
    delete_ = button(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    saveExit_ = button(QStringLiteral("Сохранить и выйти"), [this] { f_.onSaveAndExit(); });
    // This is connected after the button's own command slot, so Qt calls it second. If the window
    // is no longer visible, applyFocus leaves focus alone.
    connect(saveExit_, &QPushButton::clicked, this, &TForm33View::applyFocus);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* commands = new QHBoxLayout;
    commands->addWidget(add_);
    commands->addWidget(edit_);
    commands->addWidget(delete_);
    commands->addStretch();
    commands->addWidget(saveExit_);
    commands->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(grid_, 1);
    layout->addLayout(commands);
    fixBorder();
}

void TForm33View::load() {
    FormView::load();
    header_->setTitle(f_.headerCaption);
    item_->setText(f_.itemBox);
    name_->setText(f_.nameBox);
    material_->setText(f_.materialBox);
    total_->setText(f_.total());
    // The material chooser is not touched here and stays enabled. The product chooser and the four
    // operation buttons follow the logic.
    chooseItem_->setEnabled(f_.itemChooserEnabled());
    const bool on = f_.operationsEnabled();
    for (QPushButton* b : {add_, edit_, delete_, saveExit_}) b->setEnabled(on);
}

// The other boxes are read-only, so the name is the only value the view writes back.
void TForm33View::store() { f_.nameBox = name_->text(); }

void TForm33View::applyFocus() {
    QWidget* target = nullptr;
    // The read-only boxes cannot take input, so a refusal on them focuses their chooser button
    // instead.
    switch (f_.focus) {
    case TForm33::Box::Item: target = chooseItem_; break;
    case TForm33::Box::Name: target = name_; break;
    case TForm33::Box::Material: target = chooseMaterial_; break;
    case TForm33::Box::None: break;
    }
    // The request is cleared before focusing, so it is honoured once and a later call without a
    // refusal does nothing.
    f_.focus = TForm33::Box::None;
    if (target && isVisible()) target->setFocus();
}
