#pragma once
// Pieces of the card views: a drop-down over a data set, and the card base with the group box, the
// "Записать"/"Отмена" row and the mouse wheel that steps the focused drop-down.
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

#include "dataset.h"
#include "form_view.h"

// A drop-down keyed by `id` that shows `s_caption` of every row of its data set. With `none` it
// starts with an empty entry for key 0.
class LookupBox : public QComboBox {
    Q_OBJECT
public:
    LookupBox(DataSet& ds, bool none, QWidget* parent = nullptr);
    qint64 key() const;         // 0 when nothing is chosen
    void setKey(qint64 key);    // nothing chosen when the key is not in the list

private:
    void fill();
    DataSet& ds_;
    bool none_;
};

class CardView : public FormView {
    Q_OBJECT
public:
    // `group` is the caption of the box around the fields, `cancel` that of the closing button.
    CardView(Form& logic, const QString& group, const QString& cancel = QStringLiteral("Отмена"), QWidget* parent = nullptr);

    QFormLayout* fields;
    QPushButton *saveButton, *cancelButton;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
