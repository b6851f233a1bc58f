#pragma once
// The person in a test: every box and every modal window the logic shows must have been announced,
// in order. Each box's text, caption and icon are checked and answered; a modal window runs the
// announced actions ("what the user does inside it") and then counts as closed. Anything not
// announced fails the test, and so does an announcement nobody used.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <typeinfo>

#include "form.h"
#include "ui.h"

class ScriptedUi : public Ui {
public:
    ~ScriptedUi() override;

    ScriptedUi& expectMessage(const QString& text, const QString& caption, Icon icon);
    ScriptedUi& expectError(const QString& text) { return expectMessage(text, QStringLiteral("Ошибка"), Icon::Error); }
    // A message whose text only has to contain `part` (for texts that come from the server).
    ScriptedUi& expectMessageContaining(const QString& part, const QString& caption, Icon icon);
    // `whileShown` runs while the box is up, before the answer (what timers or other workstations
    // do meanwhile).
    ScriptedUi& expectQuestion(const QString& text, const QString& caption, Icon icon, bool answerYes,
                               std::function<void()> whileShown = {});
    ScriptedUi& expectQuestionContaining(const QString& part, const QString& caption, Icon icon, bool answerYes,
                                         std::function<void()> whileShown = {});

    template <class F>
    ScriptedUi& onShow(std::function<void(F&)> actions) {
        Step s;
        s.kind = Step::Modal;
        s.formType = &typeid(F);
        s.modal = [actions](Form& f) { actions(static_cast<F&>(f)); };
        steps_.push_back(std::move(s));
        return *this;
    }
    template <class F>
    ScriptedUi& onShow() {
        return onShow<F>([](F&) {});
    }

    // Checks that every announced step happened; called by the destructor too.
    void verify();
    bool done() const { return steps_.empty(); }
    // Every box and window, in order, as "message|caption|text", "ask|caption|text", "show|TFormN".
    QStringList log;
    int busyCalls = 0;

    void message(const QString& text, const QString& caption, Icon icon) override;
    bool ask(const QString& text, const QString& caption, Icon icon) override;
    void showModal(Form& form) override;
    void busy(bool on) override {
        if (on) ++busyCalls;
    }
    void progress(int, int) override {}

private:
    struct Step {
        enum Kind { Message, Question, Modal } kind = Message;
        QString text, caption;
        Icon icon = Icon::Information;
        bool containing = false;
        bool answer = false;
        const std::type_info* formType = nullptr;
        std::function<void(Form&)> modal;
        std::function<void()> whileShown;
    };
    std::deque<Step> steps_;
    QString describe(const Step& s) const;
};
