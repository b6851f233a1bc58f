/*
 * Builds the login dialog over a TForm23 logic object: a header with the program icon and name, a
 * server line, the login, password and theme fields, and the enter and cancel buttons. load copies
 * the logic's values into the widgets and store copies the typed login and password back. Every
 * user action reaches the logic only through FormView::command. The constructor gives the logic
 * two hooks, one to hide this window and one to start the single-shot close timer, whose timeout
 * calls endProgram. A window-system activation runs the logic's onActivate unless that close timer
 * is already on.
 */
#include "login_view.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/artwork.h"

TForm23View::TForm23View(TForm23& f) : FormView(f), form_(f) {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("QOR.ERP"), this);
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);
    header->addWidget(icon);
    header->addWidget(name);
    header->addStretch();
    layout->addLayout(header);
    serverLabel = new QLabel(this);
    layout->addWidget(serverLabel);

    auto* fields = new QFormLayout;
    loginBox = new QLineEdit(this);
    passwordBox = new QLineEdit(this);
    passwordBox->setEchoMode(QLineEdit::Password);
    passwordBox->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    themeBox = new QComboBox(this);
    fields->addRow(QStringLiteral("Логин"), loginBox);
    fields->addRow(QStringLiteral("Пароль"), passwordBox);
    fields->addRow(QStringLiteral("Стиль"), themeBox);
    layout->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    enterButton = new QPushButton(QStringLiteral("Вход"), this);
    enterButton->setDefault(true);
    enterButton->setAutoDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setAutoDefault(false);
    buttons->addWidget(enterButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    // The three fields share one minimum width of 220 pixels.
    for (QWidget* w : std::initializer_list<QWidget*>{loginBox, passwordBox, themeBox}) w->setMinimumWidth(220);

    // Each handler is wrapped in command rather than calling the logic directly.
    connect(enterButton, &QPushButton::clicked, this, [this] { command([this] { form_.onLogin(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { command([this] { form_.onCancel(); }); });
    // activated is emitted only for a choice the user makes, so the list that load rebuilds does
    // not send its own changes back to the logic.
    connect(themeBox, &QComboBox::activated, this,
            [this](int index) { command([this, index] { form_.onThemeChosen(themeBox->itemText(index)); }); });

    // After a failed version check the program ends 5.5 s later even if nobody answers the box.
    closeTimer_.setSingleShot(true);
    // The interval comes from the logic's constant, so the view and the logic agree on the delay.
    closeTimer_.setInterval(TForm23::kCloseTimerMs);
    connect(&closeTimer_, &QTimer::timeout, this, [this] { form_.endProgram(); });
    // The logic only holds these hooks, so it can hide this window or start its close timer
    // without depending on Qt widgets.
    form_.hideHook = [this] { hide(); };
    form_.closeTimerHook = [this] { closeTimer_.start(); };
    // fixBorder runs after load, when the server line's visibility is already settled.
    load();  // the boxes hold the logic's values before any command copies them back
    fixBorder();
}

void TForm23View::load() {
    FormView::load();
    serverLabel->setText(form_.serverText);
    // An empty server text hides the label rather than leaving a blank line.
    serverLabel->setVisible(!form_.serverText.isEmpty());
    // The text is set only when it differs, because setText would otherwise reset the cursor and
    // edit history of a box the user is typing in.
    if (loginBox->text() != form_.login) loginBox->setText(form_.login);
    if (passwordBox->text() != form_.password) passwordBox->setText(form_.password);
    // The blocker silences the combo box while it is cleared and refilled, and releases it when
    // load returns.
    const QSignalBlocker block(themeBox);
    themeBox->clear();
    themeBox->addItems(form_.themeNames);
    // If the logic's theme is not among its names, indexOf gives -1 and the box is left with no
    // selection.
    themeBox->setCurrentIndex(int(form_.themeNames.indexOf(form_.theme)));
}

void TForm23View::store() {
    form_.login = loginBox->text();
    form_.password = passwordBox->text();
}

void TForm23View::activate() {
    // The guard stops a nested activation, which arrives while the box shown by the check hands
    // the activation back, from starting a second check.
    if (activating_) return;
    activating_ = true;
    // The check may show a box, which takes the activation away and gives it back.
    if (!form_.closeTimerOn) command([this] { form_.onActivate(); });
    // The flag is cleared afterwards, so the next real activation checks again.
    activating_ = false;
}

bool TForm23View::event(QEvent* e) {
    // The activation is handled first, and the event then still goes to the base class for its
    // usual processing.
    if (e->type() == QEvent::WindowActivate) activate();
    return FormView::event(e);
}

// The base reject is not called, so the dialog closes only if onCancel makes it close.
void TForm23View::reject() { command([this] { form_.onCancel(); }); }
