#pragma once
// Contractors: the list "Контрагенты (34)" over the shared `jur_person`, its card "Ведение
// контрагентов", and the same list as the contractor chooser of other windows.
#include "data/list_form.h"

class TForm34 : public ListForm {
    QOR_FORM(TForm34)
public:
    explicit TForm34(Forms& forms);
    DataSet& list() const override;

    // The two texts of `jur_person`: every contractor, or only those with purchase requests.
    static const QString allContractors;
    static const QString withPurchaseRequests;

    bool requestsVisible = true;  // the check box "Заявки"
    bool requestsOnly = false;    // ... ticked

    // Opens the list as the contractor chooser of window TForm{mode}, like chooseRow, with the
    // chosen row's `id` and full name; `onlyWithRequests` ticks "Заявки" first (the receipt-order
    // card offers only suppliers with purchase requests).
    bool choose(int mode, std::function<bool(const ChosenRow&)> take, bool onlyWithRequests = false);

    void showFromMenu() override;  // and "Заявки" hidden while shown from the menu
    void onAdd() override;
    void onRequestsClicked();  // "Заявки" ticked or unticked: `jur_person` read again
    void onClosed() override;  // `jur_person` gets its full text back

protected:
    void onChange() override;
    QString searchFilter(const QString& typed) const override;
    QString nameField() const override { return QStringLiteral("s_full_caption"); }
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;

private:
    void useText(const QString& sql);
};
