#include "contractor_list.h"

#include "contractor_card.h"
#include "datamodule.h"
#include "filter.h"

const QString TForm34::allContractors = QStringLiteral("select jp.* from cmn_contractor.jur_person jp order by jp.s_caption");
const QString TForm34::withPurchaseRequests = QStringLiteral(
    "SELECT distinct  jp.* FROM cmn_contractor.jur_person jp, stk_purchase.purchase_doc pd where pd.id_jur_person = jp.id  order by jp.id");

TForm34::TForm34(Forms& f) : ListForm(f, QStringLiteral("Контрагенты (34)")) {}

DataSet& TForm34::list() const { return dm().jur_person; }

// Anywhere in the short name, unlike the other lists.
QString TForm34::searchFilter(const QString& typed) const { return likeAnywhereFilter(QStringLiteral("s_caption"), typed); }

void TForm34::useText(const QString& sql) {
    DataSet& ds = list();
    if (ds.sql() == sql) return;
    const bool wasOpen = ds.active();
    ds.setSql(sql);
    if (wasOpen) ds.open();
}

void TForm34::choose(int mode, bool onlyWithRequests) {
    Tag = mode;
    showChooserCommands();
    requestsOnly = onlyWithRequests;
    useText(requestsOnly ? withPurchaseRequests : allContractors);
    list().open();
    ui().showModal(*this);
    list().close();
}

void TForm34::showFromMenu() {
    requestsVisible = false;
    requestsOnly = false;
    useText(allContractors);
    ListForm::showFromMenu();
    requestsVisible = true;
}

void TForm34::onAdd() {
    TForm14& card = forms.get<TForm14>();
    card.prepareNew();
    ui().showModal(card);
}

void TForm34::onEdit() {
    if (Tag != 0) {
        handChoiceBack(ChoiceKind::Contractor, QStringLiteral("s_full_caption"));
        return;
    }
    if (list().isEmpty()) return;
    const RecordPosition position(list());
    TForm14& card = forms.get<TForm14>();
    card.prepareChange(list());
    ui().showModal(card);
    position.restore(list());
}

void TForm34::onDelete() { deleteCurrentRow(list(), QStringLiteral("cmn_contractor.jur_person")); }

void TForm34::onRequestsClicked() {
    useText(requestsOnly ? withPurchaseRequests : allContractors);
    list().open();
}

void TForm34::onClosed() {
    ListForm::onClosed();
    useText(allContractors);
}
