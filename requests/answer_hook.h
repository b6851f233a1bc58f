#pragma once
// For tests: runs something between a question and its answer, as another workstation acting while
// the person still reads the question. Everything else goes to the scripted person unchanged.
#include <functional>
#include <utility>

#include "scripted_ui.h"

class AnswerHook : public Ui {
public:
    explicit AnswerHook(ScriptedUi& inner) : inner_(inner) {}
    std::function<void()> beforeAnswer;  // runs once, at the next question
    void message(const QString& text, const QString& caption, Icon icon) override { inner_.message(text, caption, icon); }
    bool ask(const QString& text, const QString& caption, Icon icon) override {
        if (beforeAnswer) std::exchange(beforeAnswer, nullptr)();
        return inner_.ask(text, caption, icon);
    }
    void showModal(Form& form) override { inner_.showModal(form); }
    void busy(bool on) override { inner_.busy(on); }
    void progress(int position, int maximum) override { inner_.progress(position, maximum); }

private:
    ScriptedUi& inner_;
};
