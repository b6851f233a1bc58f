#pragma once
// The only way window logic reaches a person: message boxes, questions, modal windows, the wait
// cursor and progress. The program implements it with real windows, tests with a script.
#include <QString>

class Form;

enum class Icon { Error, Warning, Information, Question };

// "error", "warning", "information", "question": for logs and test messages.
QString iconName(Icon icon);

class Ui {
public:
    virtual ~Ui() = default;
    // A box with an OK button.
    virtual void message(const QString& text, const QString& caption, Icon icon) = 0;
    // A Yes/No box ("Да"/"Нет"); true for Yes.
    virtual bool ask(const QString& text, const QString& caption, Icon icon) = 0;
    // Shows the window modally and returns when it has closed.
    virtual void showModal(Form& form) = 0;
    virtual void busy(bool on) = 0;
    virtual void progress(int position, int maximum) = 0;
    // Lets the screen repaint during long work.
    virtual void processEvents() {}

    void error(const QString& text) { message(text, QStringLiteral("Ошибка"), Icon::Error); }
};

// Wait cursor for the length of a scope.
class BusyScope {
public:
    explicit BusyScope(Ui& ui) : ui_(ui) { ui_.busy(true); }
    ~BusyScope() { ui_.busy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Ui& ui_;
};
