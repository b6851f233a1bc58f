/*
 * ScriptedUi keeps a queue of announced steps. The expect… and onShow calls push steps onto it,
 * and each call from the logic (message, ask or showModal) takes the front step, then checks the
 * step's kind, text, caption and icon. A step of the wrong kind stays in the queue and the call
 * fails the test. Steps that are never used are reported by verify, which the destructor also
 * calls. Every call is written to the log first, whether or not it was expected.
 */
#include "scripted_ui.h"

#include <gtest/gtest.h>

// The destructor verifies, so an announced box or window that never came fails the test without an
// explicit verify call.
ScriptedUi::~ScriptedUi() { verify(); }

ScriptedUi& ScriptedUi::expectMessage(const QString& text, const QString& caption, Icon icon) {
    Step s;
    s.kind = Step::Message;
    s.text = text;
    s.caption = caption;
    s.icon = icon;
    steps_.push_back(s);
    return *this;
}

// This reuses expectMessage and then marks only the step it just pushed, which is the back of the
// queue.
ScriptedUi& ScriptedUi::expectMessageContaining(const QString& part, const QString& caption, Icon icon) {
    expectMessage(part, caption, icon);
    steps_.back().containing = true;
    return *this;
}

ScriptedUi& ScriptedUi::expectQuestion(const QString& text, const QString& caption, Icon icon, bool answerYes,
                                       std::function<void()> whileShown) {
    Step s;
    s.kind = Step::Question;
    s.text = text;
    s.caption = caption;
    s.icon = icon;
    s.answer = answerYes;
    s.whileShown = std::move(whileShown);
    steps_.push_back(s);
    return *this;
}

ScriptedUi& ScriptedUi::expectQuestionContaining(const QString& part, const QString& caption, Icon icon,
                                                 bool answerYes, std::function<void()> whileShown) {
    expectQuestion(part, caption, icon, answerYes, std::move(whileShown));
    steps_.back().containing = true;
    return *this;
}

// Builds the text used in failure reports for a step that is pending or was expected.
QString ScriptedUi::describe(const Step& s) const {
    switch (s.kind) {
    case Step::Message: return QStringLiteral("message [%1] \"%2\" (%3)").arg(s.caption, s.text, iconName(s.icon));
    case Step::Question: return QStringLiteral("question [%1] \"%2\" (%3)").arg(s.caption, s.text, iconName(s.icon));
    case Step::Modal: return QStringLiteral("window %1").arg(QString::fromLatin1(s.formType->name()));
    }
    // This is reached only if kind holds a value outside the three cases.
    return QString();
}

// Each unused step is reported once and removed, so done() is true afterwards and the destructor's
// second call adds nothing.
void ScriptedUi::verify() {
    while (!steps_.empty()) {
        ADD_FAILURE() << "expected but never happened: " << describe(steps_.front()).toStdString();
        steps_.pop_front();
    }
}

void ScriptedUi::message(const QString& text, const QString& caption, Icon icon) {
    // Logging before any check means unexpected boxes also appear in the log.
    log << QStringLiteral("message|%1|%2").arg(caption, text);
    // On a wrong kind the front step is left in place, so it can still match a later call or is
    // reported by verify.
    if (steps_.empty() || steps_.front().kind != Step::Message) {
        ADD_FAILURE() << "unexpected message [" << caption.toStdString() << "] \"" << text.toStdString() << "\""
                      << (steps_.empty() ? std::string() : "; expected " + describe(steps_.front()).toStdString());
        return;
    }
    // The step is copied before it is popped, so it is still readable after leaving the deque.
    Step s = steps_.front();
    steps_.pop_front();
    // A step added with containing set only needs `s.text` somewhere in the shown text; any other
    // step needs the exact text.
    const bool textOk = s.containing ? text.contains(s.text) : text == s.text;
    EXPECT_TRUE(textOk) << "message text: got \"" << text.toStdString() << "\", expected "
                        << (s.containing ? "to contain " : "") << "\"" << s.text.toStdString() << "\"";
    EXPECT_EQ(caption.toStdString(), s.caption.toStdString()) << "caption of \"" << text.toStdString() << "\"";
    EXPECT_EQ(iconName(icon).toStdString(), iconName(s.icon).toStdString()) << "icon of \"" << text.toStdString() << "\"";
}

bool ScriptedUi::ask(const QString& text, const QString& caption, Icon icon) {
    log << QStringLiteral("ask|%1|%2").arg(caption, text);
    if (steps_.empty() || steps_.front().kind != Step::Question) {
        ADD_FAILURE() << "unexpected question [" << caption.toStdString() << "] \"" << text.toStdString() << "\""
                      << (steps_.empty() ? std::string() : "; expected " + describe(steps_.front()).toStdString());
        // An unexpected question is answered No.
        return false;
    }
    Step s = steps_.front();
    steps_.pop_front();
    if (s.containing)
        EXPECT_TRUE(text.contains(s.text)) << "question text: got \"" << text.toStdString() << "\", expected to contain \""
                                           << s.text.toStdString() << "\"";
    else
        EXPECT_EQ(text.toStdString(), s.text.toStdString());
    EXPECT_EQ(caption.toStdString(), s.caption.toStdString()) << "caption of \"" << text.toStdString() << "\"";
    EXPECT_EQ(iconName(icon).toStdString(), iconName(s.icon).toStdString()) << "icon of \"" << text.toStdString() << "\"";
    // whileShown runs after the checks and before the answer is returned, so whatever it changes
    // is in place when the logic reads the answer.
    if (s.whileShown) s.whileShown();
    return s.answer;
}

void ScriptedUi::showModal(Form& form) {
    log << QStringLiteral("show|%1").arg(QString::fromLatin1(form.className()));
    // The window matches only when the front step is Modal and its stored type equals
    // typeid(form).
    if (steps_.empty() || steps_.front().kind != Step::Modal || *steps_.front().formType != typeid(form)) {
        ADD_FAILURE() << "unexpected window " << form.className()
                      << (steps_.empty() ? std::string() : "; expected " + describe(steps_.front()).toStdString());
        return;
    }
    Step s = steps_.front();
    steps_.pop_front();
    // Runs the actions given to onShow, cast to the announced form type.
    if (s.modal) s.modal(form);
    form.takeCloseRequest();  // the window is closed now, however the actions ended
}
