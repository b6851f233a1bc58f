#pragma once
// TForm3 "ТМЦ (3)": the item catalogue. Browsing (mode 0) edits items through the card TForm7; while
// it chooses for another window (`chooseItem`, the mode being the number of that window: 3 and 33 for
// the tech process, 4, 44, 63 for receipt, request and purchase lines) "Выбрать" hands the current row
// back to it.
#include <QString>
#include <functional>
#include <optional>

#include "data/dataset.h"
#include "data/list_form.h"

// The current row of a catalogue list as a chooser hands it over.
struct ChosenItem {
    qint64 id = 0;
    QString marka;             // trimmed
    qint64 id_msm = 0;
    QString s_identification;  // trimmed
    int ral = 0;               // 1 painted, 0 not
    qint64 id_gds = 0;         // source material of the item's tech process, 0 when none
};

// Takes the chosen item into the caller; true when the caller counts it as a choice (a rule that keeps
// the chooser open is the choice's `accept`).
using HandBack = std::function<bool(const ChosenItem&)>;

// The row of a list as a ChosenItem (fields a list does not have stay empty).
ChosenItem chosenItem(const DataSet& ds);

// What a window hands the catalogue it opens to choose an item.
struct ItemChoice {
    int mode = 0;
    // The catalogue's text while it chooses (one of CatalogueQuery's).
    QString query;
    // A client filter switched on while it chooses; empty leaves the filter as it is.
    QString filter;
    // Keeps the chosen item.
    HandBack take;
    // Optional: false keeps the catalogue open (the rule tells the person why).
    std::function<bool(const ChosenItem&)> accept = {};
};

class TForm3 : public ListForm {
    QOR_FORM(TForm3)
public:
    explicit TForm3(Forms& forms);

    // The nomenclature kind new items start with; -1 for none. Set by the kind list, reset on close.
    qint64 presetKind = -1;

    // Own query: the tech processes of an item.
    DataSet pt_cnt;

    DataSet& list() const override;

    // Chooses an item for another window over the shared list read with the choice's text, in the
    // chooser look. Whatever happens inside, the list gets its text, parameters, filter and sort back,
    // and the catalogue its commands and mode. True when an item was taken.
    bool chooseItem(ItemChoice choice);
    // The rule of a request line: only a product with a tech process can be made ("Техпроцесс не
    // найден!" otherwise).
    bool hasTechProcess(const ChosenItem& item);

    void onShow() override;
    void onClosed() override;

    void onAdd() override;                          // "Добавить"
    void onSearch() override;                       // the search box text changed
    void onTitleClick(const QString& field) override;
    void onTechProcesses();                         // the "..." cell of a row
    // Whether the "..." cell may open the tech processes now: not while the list chooses for another
    // window, nor while the tech processes are open beneath.
    bool techProcessesAvailable() const;

protected:
    void onChange() override;
    void showChooserLook() override;
    bool choosable(const DataSet& row) const override;
    bool closesWhenNothingToChoose() const override { return false; }
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
};

// Sort toggles shared by both catalogue lists: "Наименование" and the kind column.
QString catalogueSortAfterClick(const QString& currentSort, const QString& field);
