/*
 * The contractor list over the shared jur_person set, switching between two query texts: all
 * contractors by short name, or only those with purchase requests by id. Used as a chooser it may
 * start on the requests-only text; closing always puts the full text back. Add and change both go
 * through the contractor card.
 */
#include "contractor_list.h"

#include "contractor_card.h"
#include "data/datamodule.h"
#include "data/filter.h"

const QString TForm34::allContractors = QStringLiteral("select jp.* from cmn_contractor.jur_person jp order by jp.s_caption");
// A contractor with several requests appears once because of distinct.
const QString TForm34::withPurchaseRequests = QStringLiteral(
    "SELECT distinct  jp.* FROM cmn_contractor.jur_person jp, stk_purchase.purchase_doc pd where pd.id_jur_person = jp.id  order by jp.id");

TForm34::TForm34(Forms& f) : ListForm(f, QStringLiteral("Контрагенты (34)")) {}

DataSet& TForm34::list() const { return dm().jur_person; }

// Anywhere in the short name, unlike the other lists.
QString TForm34::searchFilter(const QString& typed) const { return likeAnywhereFilter(QStringLiteral("s_caption"), typed); }

// The list's own two variants of its data set; the full one is what every other window reads.
void TForm34::useText(const QString& sql) {
    DataSet& ds = list();
    // The same text does nothing, so no extra read happens.
    if (ds.sql() == sql) return;
    const bool wasOpen = ds.active();
    ds.setSql(sql);
    // A closed set only gets its new text, which is read at the next open.
    if (wasOpen) ds.open();
}

bool TForm34::choose(int mode, std::function<bool(const ChosenRow&)> take, bool onlyWithRequests) {
    requestsOnly = onlyWithRequests;
    useText(requestsOnly ? withPurchaseRequests : allContractors);
    return chooseRow(mode, std::move(take));
}

void TForm34::showFromMenu() {
    // "Заявки" is hidden only while the menu shows the list and turned visible again afterwards,
    // so a later chooser use shows it.
    requestsVisible = false;
    requestsOnly = false;
    useText(allContractors);
    ListForm::showFromMenu();
    requestsVisible = true;
}

void TForm34::onAdd() { addWith(forms.get<TForm14>()); }

void TForm34::onChange() { changeWith(forms.get<TForm14>()); }

std::optional<sql::Statement> TForm34::deleteStatement(qint64 id) const {
    return sql::statement("delete from cmn_contractor.jur_person where id={}", sql::id(id));
}

void TForm34::onRequestsClicked() {
    useText(requestsOnly ? withPurchaseRequests : allContractors);
    list().open();
}

void TForm34::onClosed() {
    ListForm::onClosed();
    // Put back after the base close, so windows reading jur_person later see every contractor.
    useText(allContractors);
}
