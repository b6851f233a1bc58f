#pragma once
// A read-only box whose content is chosen in another window: a click on the box or on its "..."
// button opens the chooser.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

class ChooserBox : public QWidget {
    Q_OBJECT
public:
    explicit ChooserBox(QWidget* parent = nullptr);
    QLineEdit* edit;
    QPushButton* button;
    void setText(const QString& text) { edit->setText(text); }

signals:
    void chooseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Puts the focus on `target` (a refusal names the box to fix), selecting a text box's content.
void focusBox(QWidget* target);
