#pragma once
// The base of every window's view: owns the widgets, copies boxes into the logic before a command
// and back out after it, and closes when a command asked to. It holds no business rule.
#include <QDialog>
#include <functional>

#include "form.h"

class FormView : public QDialog {
    Q_OBJECT
public:
    explicit FormView(Form& logic, QWidget* parent = nullptr);

    // Logic -> widgets (captions, boxes, enabled and visible states, lists).
    virtual void load();
    // Widgets -> logic (the content of the boxes).
    virtual void store() {}

    // Runs one command of the window: boxes into the logic, the command as one step (a database
    // error is shown and the window stays), widgets refreshed, the window closed if asked.
    void command(const std::function<void()>& fn);
    // Puts the focus into the box whose label reads `caption` (its colon left out), its text selected.
    void focusLabelled(const QString& caption);

    // Fixed border, no minimise or maximise, the program icon.
    void fixBorder();

    Form& logic;

protected:
    void showEvent(QShowEvent* event) override;
};
