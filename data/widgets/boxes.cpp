/*
 * Key filters for line edits. The search box hands Up and Down to its data set to move the current
 * row. The two number boxes drop every typed character outside their allowed set, while letting
 * clipboard shortcuts and the keys from isEditingKey reach QLineEdit unchanged.
 */
#include "boxes.h"

#include <QKeyEvent>

#include "dataset.h"

bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home:
    case Qt::Key_End: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

SearchBox::SearchBox(DataSet& ds, QWidget* parent) : QLineEdit(parent), ds_(ds) {}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    // Up and Down never reach QLineEdit, so the text cursor stays put; the data set's prior and
    // next move the list instead.
    if (event->key() == Qt::Key_Up) {
        ds_.prior();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        ds_.next();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

NumberBox::NumberBox(QWidget* parent, bool pointToComma) : QLineEdit(parent), pointToComma_(pointToComma) {}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll) ||
        event->matches(QKeySequence::Undo) || isEditingKey(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString t = event->text();
    // A key with no text (Shift alone) or with several composed characters is dropped.
    if (t.size() != 1) return;
    const QChar c = t[0];
    // With pointToComma a typed '.' is inserted as ',' at the cursor, replacing any selection, so
    // typing "1.5" gives "1,5".
    if (c == QLatin1Char('.') && pointToComma_) {
        insert(QStringLiteral(","));
        return;
    }
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.'))
        QLineEdit::keyPressEvent(event);
}

// Besides the editing keys, only the Copy, Paste and SelectAll shortcuts pass; any other key
// counts only if its text is a single digit.
void DigitsBox::keyPressEvent(QKeyEvent* event) {
    if (isEditingKey(event->key()) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString t = event->text();
    if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) QLineEdit::keyPressEvent(event);
}
