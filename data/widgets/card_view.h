#pragma once
// The pieces of the card windows: a drop-down keyed by a data set's `id`, and the card base with the
// box of fields, the "Записать"/"Отмена" row and the mouse wheel that steps a focused drop-down.
#include <QComboBox>
#include <QFormLayout>
#include <QList>
#include <QPushButton>
#include <optional>

#include "dataset.h"
#include "form_view.h"

// Shows the field `display` of every visible row of its data set, keyed by `id`; refilled whenever
// the data set is opened, closed or filtered, keeping the choice while its key is still listed.
// Nothing chosen is no key; key 0 is a row like any other.
class KeyBox : public QComboBox {
    Q_OBJECT
public:
    enum Option {
        NoOptions = 0,
        EmptyEntry = 1,    // an empty first entry that stands for nothing chosen
        TrimmedTexts = 2,  // the shown texts without leading and trailing blanks
    };
    Q_DECLARE_FLAGS(Options, Option)

    KeyBox(DataSet& ds, const QString& display, Options options, QWidget* parent = nullptr);

    std::optional<qint64> key() const;
    void setKey(std::optional<qint64> key);  // nothing chosen when the key is not in the list

    // The field that keys the rows ("id" unless a list is keyed otherwise).
    void setKeyField(const QString& field);

    // For windows that hold "nothing chosen" as key 0.
    qint64 keyOrZero() const { return key().value_or(0); }
    void setKeyOrZero(qint64 key) { setKey(key == 0 ? std::nullopt : std::optional<qint64>(key)); }

private:
    void fill();
    DataSet& ds_;
    QString display_;
    Options options_;
    QString keyField_ = QStringLiteral("id");
};
Q_DECLARE_OPERATORS_FOR_FLAGS(KeyBox::Options)

// A card: a group box with the fields (no box when `group` is empty), under it "Записать" (the
// default button; the card connects its command) and the closing button `cancel`. Turning the
// mouse wheel over the card moves the choice of the focused drop-down one row down or up.
class CardView : public FormView {
    Q_OBJECT
public:
    CardView(Form& logic, const QString& group, const QString& cancel = QStringLiteral("Отмена"),
             QWidget* parent = nullptr);

    QFormLayout* fields;
    QPushButton *saveButton, *cancelButton;

    // The drop-downs the wheel steps; every drop-down of the card unless a card names its own
    // (an empty list: none).
    void setWheelBoxes(QList<QComboBox*> boxes) { wheelBoxes_ = std::move(boxes); }

protected:
    void wheelEvent(QWheelEvent* event) override;
    // A card opens with the focus in its first box (a card that wants it elsewhere puts it there
    // after this).
    void showEvent(QShowEvent* event) override;
    // The first box a person fills in, in the order of the rows: an editable box, or the "..." of a
    // box filled by choosing.
    QWidget* firstBox() const;

private:
    std::optional<QList<QComboBox*>> wheelBoxes_;
};
