#include "person_list.h"

#include "datamodule.h"
#include "filter.h"
#include "person_card.h"

TForm5::TForm5(Forms& f) : ListForm(f, QStringLiteral("Список сотрудников (5)")) {}

DataSet& TForm5::list() const { return dm().workers; }

QString TForm5::searchFilter(const QString& typed) const {
    return likePrefixFilter(QStringLiteral("s_caption"), typed) + QStringLiteral(" or ") +
           likePrefixFilter(QStringLiteral("s_staffpos"), typed);
}

int TForm5::choose(int mode) {
    Tag = mode;
    showChooserCommands();
    list().open();
    ui().showModal(*this);
    list().close();
    return chooseResult;
}

void TForm5::onShow() {
    chooseResult = 0;
    ListForm::onShow();
}

void TForm5::onAdd() {
    TForm2& card = forms.get<TForm2>();
    card.prepareNew();
    ui().showModal(card);
    list().refresh();
}

void TForm5::onEdit() {
    if (Tag != 0) {
        chooseResult = handChoiceBack(ChoiceKind::Person, QStringLiteral("s_caption")) ? 1 : 0;
        return;
    }
    if (list().isEmpty()) return;
    const RecordPosition position(list());
    TForm2& card = forms.get<TForm2>();
    card.prepareChange(list());
    ui().showModal(card);
    list().refresh();
    position.restore(list());
}

void TForm5::onDelete() {
    DataSet& ds = list();
    if (ds.isEmpty()) return;
    const RecordPosition position(ds);
    if (!ui().ask(QStringLiteral("Удалить работника?"), QStringLiteral("Удаление"), Icon::Question)) return;
    forms.get<TForm2>().cmd_person.execute(QStringLiteral("delete from cmn_contractor.person where id =") +
                                           ds.text(QStringLiteral("id")));
    ds.refresh();
    position.restore(ds);
}
