/*
 * Builds the report window's widgets around a TForm18 object. The left column has three radio
 * buttons for the kind of products and two date pickers for the period. The right column has five
 * report buttons, an export button and an exit button. load copies the form's kind, dates and
 * export caption into the widgets, and store copies the checked kind and both dates back. Each
 * report or export click calls the matching TForm18 method through command. The form's changed
 * callback keeps the export caption current.
 */
#include "reports/report_window_view.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm18View::TForm18View(TForm18& f) : FormView(f), form_(f) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* kindGroup = new QGroupBox(QStringLiteral("Вид продукции"), this);
    auto* kindColumn = new QVBoxLayout(kindGroup);
    const QString kindCaptions[] = {QStringLiteral("Все"), QStringLiteral("Готовая продукция"), QStringLiteral("Заготовки")};
    // Button i stands for form_.kind == i, so the values 0, 1 and 2 follow the order of the
    // captions.
    for (int i = 0; i < 3; ++i) {
        kinds[size_t(i)] = new QRadioButton(kindCaptions[i], kindGroup);
        kindColumn->addWidget(kinds[size_t(i)]);
    }
    left->addWidget(kindGroup);
    auto* periodGroup = new QGroupBox(QStringLiteral("Период отбора"), this);
    auto* period = new QFormLayout(periodGroup);
    fromBox = new QDateEdit(periodGroup);
    toBox = new QDateEdit(periodGroup);
    for (QDateEdit* box : {fromBox, toBox}) {
        box->setCalendarPopup(true);
        box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    // The ampersand marks the shortcut letter, and setBuddy sends that shortcut's focus to the
    // date box rather than the label.
    auto* fromLabel = new QLabel(QStringLiteral("&с"), periodGroup);
    fromLabel->setBuddy(fromBox);
    auto* toLabel = new QLabel(QStringLiteral("п&о"), periodGroup);
    toLabel->setBuddy(toBox);
    period->addRow(fromLabel, fromBox);
    period->addRow(toLabel, toBox);
    left->addWidget(periodGroup);
    left->addStretch();
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    const QString reportCaptions[] = {QStringLiteral("Отчет по рабочим"), QStringLiteral("Отчет по продукции"),
                                      QStringLiteral("Детальный отчет по рабочим"),
                                      QStringLiteral("Детальный отчет по продукции"),
                                      QStringLiteral("Детальный отчет по заявкам")};
    // These member pointers pair with reportCaptions by index, so both arrays must keep the same
    // order and both must hold five entries.
    void (TForm18::*commands[])() = {&TForm18::onWorkersReport, &TForm18::onProductsReport,
                                     &TForm18::onWorkersDetailReport, &TForm18::onProductsDetailReport,
                                     &TForm18::onRequestsDetailReport};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(reportCaptions[i], this);
        // With auto-default off, a focused button does not become the dialog's default, so Enter
        // does not start a report.
        b->setAutoDefault(false);
        b->setMinimumWidth(240);
        auto run = commands[i];
        // The member pointer is copied into the lambda, so each button keeps its own command after
        // the loop moves on.
        connect(b, &QPushButton::clicked, this, [this, run] { command([this, run] { (form_.*run)(); }); });
        reports[size_t(i)] = b;
        buttons->addWidget(b);
    }
    exportButton = new QPushButton(f.exportCaption, this);
    exportButton->setAutoDefault(false);
    connect(exportButton, &QPushButton::clicked, this, [this] { command([this] { form_.onExport(); }); });
    buttons->addWidget(exportButton);
    buttons->addStretch();
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);

    f.changed = [this] { exportButton->setText(form_.exportCaption); };
    fixBorder();
}

void TForm18View::store() {
    // When no button is checked, form_.kind keeps its previous value.
    for (int i = 0; i < 3; ++i)
        if (kinds[size_t(i)]->isChecked()) form_.kind = i;
    form_.from = fromBox->date();
    form_.to = toBox->date();
}

void TForm18View::load() {
    FormView::load();
    // The kind is clamped to 0..2 before indexing, so a kind of 5 checks the third button and -1
    // checks the first. Dates that are not valid leave the boxes as they were.
    kinds[size_t(std::clamp(form_.kind, 0, 2))]->setChecked(true);
    if (form_.from.isValid()) fromBox->setDate(form_.from);
    if (form_.to.isValid()) toBox->setDate(form_.to);
    exportButton->setText(form_.exportCaption);
}

void TForm18View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    kinds[size_t(std::clamp(form_.kind, 0, 2))]->setFocus();
}
