#pragma once
// TForm48 "Резерв ТМЦ (48)": the request lines of one product from current production, with what
// their material and paint need against the free stock. "Резерв" checks a line: what is short
// becomes a sub-request for blanks or a purchase line for raw material or paint; what is free is
// reserved through the issue window TForm72. The same routine serves the work-record window when a
// worker records more pieces than a line still needs (mode 11): it then checks the excess only and
// refuses instead of asking.
#include <QDate>

#include "data/dataset.h"
#include "data/form.h"

struct ExcessIssue;
struct Issued;

class TForm48 : public Form {
    QOR_FORM(TForm48)
public:
    explicit TForm48(Forms& forms);

    // The lines shown: the shared `app_spec` (mode 46).
    DataSet& lines() const;

    // Own data sets.
    DataSet app_spec;         // one line of a product (excess mode)
    DataSet app_doc;          // the sub-requests made for a line
    DataSet proc_tech;        // routings of an item with their material's stock price
    DataSet gds_needed;       // routings of an item with its material per unit
    DataSet cost_price;       // an item's cost price
    DataSet purchase_spec;    // purchase lines made for a line
    DataSet purchase_doc;     // an open purchase request made by the system that holds an item
    DataSet insert_purch_doc; // a new purchase request made by the server

    // The top boxes: the product and its material.
    QString product() const;
    QString material() const;

    // Current production's double click (mode 46): the product's lines in the row's state, the
    // window shown over them; `production` is current production's own list, read again whenever a
    // line changes state here (nullptr when the window is opened otherwise).
    void showForProduction(qint64 product, int state, DataSet* production);

    // "Резерв" and a double click: the routine in normal mode on the current line.
    void onReserve();

    // The work-record window's excess: the routine in excess mode on line `line` of `product` for
    // `excess` pieces beyond what the line still needs. 1 lets the save go on, and `issued` then
    // holds the extra line and its quantity; 0 stops it.
    int reserveExcess(qint64 line, qint64 product, double excess, ExcessIssue& issued);

    // The routine; 1 or 0 (see the two callers).
    int reserve(bool excess, double excessQuantity = 0);

    // A shortfall as the routine counts it: rounded to 4 decimals, short when above 0.
    static double shortfall(double need, double free) { return roundShort(need - free); }

private:
    static double roundShort(double value);
    int reserve(bool excess, double excessQuantity, Issued& issued);
    // What the routine reads of its line, kept while it runs: the list it came from is read again
    // (and may then show other lines) when a request is made.
    struct Line {
        qint64 id = 0, doc = 0, product = 0, material = 0, paint = 0, person = 0, customer = 0;
        int materialType = 0;
        bool accepted = false;
        QString price, costPrice, openQuantity, mnf, out;
        double gdsNeed = 0, ralNeed = 0, stkGds = 0, stkRal = 0, massa = 0, ralCons = 0;
    };
    Line read(const DataSet& ds) const;
    int materialRequest(const Line& l, double shortage);
    int paintRequest(const Line& l, double shortage);
    bool addPurchaseLine(const Line& l, qint64 item, const sql::Value& shortText, const QString& made);
    qint64 purchaseDocument(const Line& l, qint64 item);
    bool lockLine(const Line& l);
    Issued showIssue(const Line& l, bool excess, double quantity, double materialNeed);
    void refreshProduction();
    DataSet* production_ = nullptr;
};

// The routings of an item (`:id_ii`) with their material's stock price.
inline const QString kItemRoutingsQuery = QStringLiteral(
    "SELECT pt.*, s.price, ii.marka, ii.id_type FROM mnf_proc_tech.proc_tech pt left join stk_stocks.stock s on s.id_ii = "
    "pt.id_gds left join cmn_inventory_items.inventory_items ii on ii.id=pt.id_gds where pt.id_inventory_items =:id_ii");

inline const QString kAlreadyInWork = QStringLiteral("Позиция уже в работе!");
