/*
 * Lists contractors by full name, ОГРН and ИНН, with a "Заявки" check box placed in the command
 * row. A click on it runs the form's requests command; load shows and ticks the box from the
 * form's flags, and store writes the tick back.
 */
#include "contractor_list_view.h"

#include <QHBoxLayout>

TForm34View::TForm34View(TForm34& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_full_caption"), 340),
                    textColumn(QStringLiteral("ОГРН"), QStringLiteral("s_ogrn"), 140),
                    textColumn(QStringLiteral("ИНН"), QStringLiteral("s_inn"), 120)},
                   parent),
      list_(logic) {
    requests = new QCheckBox(QStringLiteral("Заявки"), this);
    // Index 1 places the check box after the first widget of the command row.
    commandRow->insertWidget(1, requests);
    connect(requests, &QCheckBox::clicked, this, [this] { command([this] { list_.onRequestsClicked(); }); });
    fixBorder();
}

void TForm34View::load() {
    ListFormView::load();
    // Hidden when the form says so, as it does while the menu shows the list.
    requests->setVisible(list_.requestsVisible);
    requests->setChecked(list_.requestsOnly);
}

void TForm34View::store() {
    ListFormView::store();
    list_.requestsOnly = requests->isChecked();
}
