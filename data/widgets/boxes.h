#pragma once
// Text boxes with the program's key rules.
#include <QLineEdit>

class DataSet;

// The search box of a list: Up and Down move the list's current row and are consumed here.
class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchBox(DataSet& ds, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DataSet& ds_;
};

// A number box: digits, comma, point and Backspace only (editing keys such as arrows and Delete
// keep working); with `pointToComma` a typed point is written as a comma.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr, bool pointToComma = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pointToComma_;
};

// Digits only.
class DigitsBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitsBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// True for keys that edit or move inside a box without typing a character.
bool isEditingKey(int key);
