#pragma once
// A grid cell that shows its value with a small "..." button at its right edge; a click on the
// button is reported with the cell's row (a click elsewhere in the cell only selects the row).
#include <QStyledItemDelegate>

class TextWithButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Where the button sits in a cell.
    static QRect buttonRect(const QRect& cell);

signals:
    void buttonClicked(const QModelIndex& index);
};
