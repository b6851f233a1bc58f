/*
 * Paints a cell's text with a "..." push button at its right edge and reports a left-button
 * release inside that button as buttonClicked with the cell's index. paint and editorEvent both
 * take the button's place from buttonRect, so the drawn button and the area that answers clicks
 * coincide.
 */
#include "purchasing/cell_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

// The button is 22 pixels wide, or the cell's width when narrower, and is inset one pixel at top,
// bottom and left; a cell at x 0 with width 100 (right edge 99) gets a button starting at x 78, 21
// pixels wide.
QRect TextWithButtonDelegate::buttonRect(const QRect& cell) {
    const int width = qMin(22, cell.width());
    return QRect(cell.right() - width + 1, cell.top() + 1, width - 1, cell.height() - 2);
}

void TextWithButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem text = option;
    // The text ends one pixel left of the button, so it is never drawn under it.
    text.rect.setRight(buttonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, w);
}

bool TextWithButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    // Anything but a left-button release inside the button returns false and leaves the event to
    // the view's usual handling.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !buttonRect(option.rect).contains(mouse->position().toPoint())) return false;
    emit buttonClicked(index);
    return true;
}
