#pragma once
// TForm3 "ТМЦ (3)": the item catalogue. Browsing (mode 0) edits items through the card TForm7; the
// chooser modes hand the current row back to the window that asked.
//
// A chooser mode is the number of the calling window (3 and 33 for the tech process, 4, 44, 63 for
// receipt, request and purchase lines). The caller registers what to do with the chosen item under its
// mode (`setHandBack`), sets `Tag` and shows the window; "Выбрать" then calls the hand-back with the
// current row and closes the catalogue when the hand-back accepts the item.
#include <QString>
#include <functional>
#include <map>

#include "data/dataset.h"
#include "data/form.h"

// The current row of a catalogue list as a chooser hands it over.
struct ChosenItem {
    qint64 id = 0;
    QString marka;             // trimmed
    qint64 id_msm = 0;
    QString s_identification;  // trimmed
    int ral = 0;               // 1 painted, 0 not
    qint64 id_gds = 0;         // source material of the item's tech process, 0 when none
};

// Takes the chosen item into the caller; false keeps the chooser open.
using HandBack = std::function<bool(const ChosenItem&)>;

// The row of a list as a ChosenItem (fields a list does not have stay empty).
ChosenItem chosenItem(const DataSet& ds);

class TForm3 : public Form {
    QOR_FORM(TForm3)
public:
    explicit TForm3(Forms& forms);

    // Boxes and buttons.
    QString search;  // the search box
    bool addVisible = true, deleteVisible = true;
    QString editCaption = QStringLiteral("Изменить");

    // The nomenclature kind new items start with; -1 for none. Set by the kind list, reset on close.
    qint64 presetKind = -1;

    // Own query: the tech processes of an item (mode 44 accepts only items that have one).
    DataSet pt_cnt;

    DataSet& list() const;

    void setHandBack(int mode, HandBack handBack) { handBacks_[mode] = std::move(handBack); }
    // Chooses for the window of `mode` (its hand-back registered) over the list read with `query`,
    // in the chooser look; the catalogue's own commands and query come back however it closes.
    void chooseOver(int mode, const QString& query);

    // "Справочники" / "ТМЦ": mode 0, "Добавить" and "Удалить" shown; the window opens its list itself.
    void showFromMenu();

    void onShow() override;
    void onClosed() override;

    void onAdd();                                   // "Добавить"
    void onEdit();                                  // "Изменить" / "Выбрать", double click
    void onDelete();                                // "Удалить"
    void onSearchChanged();                         // the search box text changed
    void onTitleClicked(const QString& field);      // a column title
    void onTechProcesses();                         // the "..." cell of a row
    // Whether the "..." cell may open the tech processes now: not while the list chooses for another
    // window, nor while the tech processes are open beneath.
    bool techProcessesAvailable() const;

private:
    void editCurrent();
    std::map<int, HandBack> handBacks_;
};

// Sort toggles shared by both catalogue lists: "Наименование" and the kind column.
QString catalogueSortAfterClick(const QString& currentSort, const QString& field);
