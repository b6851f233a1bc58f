#pragma once
// TForm11 "Заведение новой позиции (11)": a master records that a worker did a quantity of the next
// open operation of a request line in production. "Запись" moves the line's and the work order's
// counters, closes the line after its last operation, writes blank and paint off the stock, inserts
// the work record and updates the worker's time sheet; the record can then be divided between
// brigade members by the server. Opened only by the production journal's "Добавить" (mode 1).
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"
#include "data/chooser.h"
#include "stock/excess_issue.h"

// E and X (`extraLineId`, `excessQuantity`) are handed back by the excess issue of the stores.
class TForm11 : public Form, public ExcessIssue {
    QOR_FORM(TForm11)
public:
    explicit TForm11(Forms& forms);

    // Window state.
    qint64 recordId = 0;      // the work record once inserted
    qint64 workerId = 0;      // w_id of the record
    qint64 mainWorkerId = 0;  // the worker of the saved record; 0 before saving
    qint64 memberId = 0;      // the brigade member chosen last
    qint64 productId = 0;
    qint64 operationId = 0;
    qint64 docId = 0;
    qint64 lineId = 0;    // L
    qint64 paintId = 0;   // id_ral of L
    qint64 blankId = 0;   // the routing's material consumed by the first operation
    double remaining = 0;  // R: cnt - done of L as last read
    double basePrice = 0, price = 0;

    // Boxes of the group "Закрыто мастером".
    std::optional<qint64> productChoice;  // "Продукция" (key id_ii)
    std::optional<qint64> lineChoice;     // "Строка" (key id_app_spec)
    QString workerName;                   // "ФИО" (read-only)
    QString operationName;                // "Операция"
    QString quantity, hours, defects;     // "Кол-во", "Время", "Брак"
    QDate date;                           // "Дата"
    QString basePriceText, totalPriceText, sumText;  // "Цена база", "Цена итог", "Сумма"
    QString recordLabel;                  // the record id beside "Запись"

    bool fieldsEnabled = true;   // the group and "Запись"
    bool workerEnabled = false;  // "ФИО" and "..." (once a line is chosen)
    bool brigadeEnabled = false; // the brigade list, "Добавить", "Удалить", "Сохранить"

    // The box a refusal sends the user back to; the view moves the focus there.
    enum class Box { None, Product, Line, Worker, Quantity, Hours, Defects };
    Box focus = Box::None;

    // The window's lists.
    DataSet products;    // products with lines in production
    DataSet lines;       // lines in production of the chosen product
    DataSet operations;  // open work orders of the line in route order; the first is the one to record
    DataSet remainder;   // cnt - done of a line
    DataSet operationsLeft;
    DataSet materials;   // blank and paint amounts of an operation for a quantity
    DataSet issueLine;   // the issue line of an item for a request line
    DataSet brigade;
    DataSet divide;      // the division by the server (its result is not read)
    DataSet SmenaIU;     // the window's own carrier: the record insert (id read back), member removal

    // What the journal's "Добавить" hands over: mode 1, the caption, the record date, cleared boxes.
    void prepareNew(const QDate& recordDate);

    // Activation: the chosen ids go back to 0 and the product list is read.
    void onShow() override;
    // After closing: the group enabled again, the brigade and operation lists closed.
    void onClosed() override;

    void onProductCloseUp();  // "Продукция" closed up
    void onLineCloseUp();     // "Строка" closed up
    void onChooseWorker();    // "..." or a click on "ФИО"
    void onQuantityLeft();    // prices recomputed
    void onDefectsLeft();     // empty becomes "0"
    void onHoursLeft();       // empty becomes "0"
    void onSave();            // "Запись"
    void onAddMember();       // "Добавить" under "Бригада"
    void onRemoveMember();    // "Удалить"
    void onDivide();          // "Сохранить"
    void onExit();            // "Выход" (and Escape)

    // The person chosen in the personnel list (mode 11): before the save it names the worker, after
    // it a brigade member; the record's own worker is never a member. True when it counts.
    bool takePerson(const ChosenRow& person);

    // The shift kind of new records (the journal's; tests may set their own).
    int shiftKind() const;

    // The quantity as typed, read as a number (comma or point).
    static double number(const QString& typed);

private:
    bool chooseWorker();
    void recomputePrices();
    bool checkFields();
    bool lockLine(bool excess, double q, double& lineStep);
    int reserveExcess(double excess);
    void moveCounters(bool excess, double q, double lineStep);
    void completeLine(bool excess);
    void insertRecord(double q, bool excess);
    void writeOff(bool excess, double q);
    void updateTimeSheet();
    qint64 issueStore(qint64 item, qint64 line);
};

// The refusal of an excess while the product has other lines in production.
inline const QString kExcessWithOpenLines = QStringLiteral(
    "Указано кол-во изделий больше требуемого и есть невыполненные заявки. Необходимо выполнить все заявки.");
inline const QString kExcessQuestion = QStringLiteral("Указано больше требуемого кол-во изделий, списать МТР со склада?");
inline const QString kCannotSave = QStringLiteral("Невозможно сохранить данные в БД!");
// The chosen line left production at another workstation since the lists were read.
inline const QString kLineNotInProduction = QStringLiteral("Строка заявки уже не в производстве. Выберите строку заново.");
