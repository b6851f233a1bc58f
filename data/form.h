#pragma once
// The logic of one window: its mode (`Tag`), context values, the content of its boxes as plain
// values, its own data sets and one method per command. No widget is known here, so every command
// runs in a test without a screen; the window's view copies boxes in and out around each command.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "forms.h"
#include "statement.h"
#include "ui.h"

class DataSet;
class TDataModule6;

class Form {
public:
    Form(Forms& forms, QString caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual const char* className() const = 0;

    int Tag = 0;      // the window's mode
    QString Caption;  // window caption

    // Called when the window is about to show and after it has closed (the views call them; a
    // scripted test gets them from ScriptedUi).
    virtual void onShow() {}
    virtual void onClosed() {}

    // A command asks for the window to close; the view closes it after the command returns.
    void close() { closeRequested_ = true; }
    bool takeCloseRequest() {
        const bool r = closeRequested_;
        closeRequested_ = false;
        return r;
    }
    // True while the window is shown.
    bool visible = false;

    // The label (colon left out) of the box a refusal asks the person to fix; the view puts the
    // focus there once the command is over. The require… checks below set it.
    QString boxToFix;

    Forms& forms;
    TDataModule6& dm() const;
    Ui& ui() const { return forms.ui(); }

protected:
    // "Все поля должны быть заполнены!" when one of the texts is empty after trimming; false then.
    bool requireFilled(std::initializer_list<QString> texts);
    // The same with each text's box, so the focus goes to the first empty one.
    struct Required {
        QString text;
        QString box;
    };
    bool requireFilledBoxes(std::initializer_list<Required> boxes);
    // A typed decimal that is to be written unquoted: false, with an error box naming the field,
    // when it is not a number or has more than kMaxWholeDigits digits before the decimal separator.
    bool requireNumber(const QString& typed, const QString& fieldCaption);
    // A typed number (already found to be one) of a measure that cannot be below zero: false, with an
    // error box naming the field, when it is. The boxes drop the "-" key, but a pasted text keeps it.
    bool requireNotNegative(const QString& typed, const QString& fieldCaption);
    // A typed whole number that is to be written unquoted into an integer column: false, with an error
    // box naming the field, unless it is digits (a minus in front allowed) and at most nine of them.
    bool requireWhole(const QString& typed, const QString& fieldCaption);
    // A text for a column of `maxLength` characters (a box that has no length limit of its own): false,
    // with an error box naming the field, when the trimmed text is longer.
    bool requireFits(const QString& typed, int maxLength, const QString& fieldCaption);
    // Closes and reopens a list, keeping its record number; filter and sort stay as they were.
    static void refreshKeepingPosition(DataSet& ds);
    // The search-box rule: an empty text switches the filter off; any other sets `filter`, the
    // window's own for that text, and switches it on.
    static void applySearchFilter(DataSet& ds, const QString& typed, const QString& filter);

private:
    bool closeRequested_ = false;
};

// The most digits a typed number may have before its decimal separator.
inline constexpr int kMaxWholeDigits = 11;

// The text shown when a required field is empty.
inline const QString kAllFieldsRequired = QStringLiteral("Все поля должны быть заполнены!");

// Names a window class: QOR_FORM(TForm30) inside the class body.
#define QOR_FORM(Name)                                          \
public:                                                         \
    static const char* staticClassName() { return #Name; }      \
    const char* className() const override { return #Name; }    \
                                                                \
private:
