#include "forms.h"

#include "datamodule.h"
#include "form.h"

QString iconName(Icon icon) {
    switch (icon) {
    case Icon::Error: return QStringLiteral("error");
    case Icon::Warning: return QStringLiteral("warning");
    case Icon::Information: return QStringLiteral("information");
    case Icon::Question: return QStringLiteral("question");
    }
    return QString();
}

Forms::Forms(TDataModule6& module, Ui& ui) : dm(module), real_(&ui) {}

Forms::~Forms() {
    // Windows go in the reverse order of their creation.
    while (!order_.empty()) order_.pop_back();
}

Form* Forms::byClassName(const QString& className) const {
    for (const auto& f : order_)
        if (QLatin1String(f->className()) == className) return f.get();
    return nullptr;
}

std::vector<Form*> Forms::all() const {
    std::vector<Form*> out;
    for (const auto& f : order_) out.push_back(f.get());
    return out;
}

bool Forms::run(const std::function<void()>& command) {
    CommandScope scope(dm);
    try {
        command();
        scope.commit();
        return true;
    } catch (const DbError& e) {
        scope.rollback();
        real_->busy(false);
        report(e);
    } catch (const std::exception& e) {  // e.g. a filter or sort text that does not fit its list
        scope.rollback();
        real_->busy(false);
        ui().error(QString::fromStdString(e.what()));
    }
    return false;
}

namespace {

// The refusal in the person's words where there are some: the violated check is named in the
// server's text (the driver passes on no constraint field of its own).
QString explained(const DbError& error) {
    static const struct {
        const char* state;
        QLatin1String constraint;
        const QString& text;
    } known[] = {
        {"23514", QLatin1String("\"stock_count_not_negative\""), kStockCountBelowZero},
        {"23514", QLatin1String("\"stock_reserve_not_negative\""), kStockReserveBelowZero},
    };
    for (const auto& k : known)
        if (error.state == QLatin1String(k.state) && error.text.contains(k.constraint))
            return k.text + QStringLiteral("\n\n") + error.text;
    return error.text;
}

}  // namespace

void Forms::report(const DbError& error) {
    if (error.connectionLost) recoverConnection();
    else ui().error(explained(error));
}

void Forms::recoverConnection() {
    if (connectionLost_) return;  // already being handled (a check that ran meanwhile failed too)
    connectionLost_ = true;
    QString question = kConnectionLost;
    // Straight to the person: there is nothing to commit over a lost connection.
    while (real_->ask(question, QStringLiteral("Ошибка"), Icon::Error)) {
        try {
            dm.reconnect();
            connectionLost_ = false;
            return;
        } catch (const DbError& e) {
            question = kReconnectFailed.arg(e.text);
        }
    }
    // The flag stays: nothing is to run any more while the program ends.
    if (endProgram) endProgram();
}

void Forms::GuardedUi::message(const QString& text, const QString& caption, Icon icon) {
    forms_.dm.commitPending();
    forms_.real_->message(text, caption, icon);
}

bool Forms::GuardedUi::ask(const QString& text, const QString& caption, Icon icon) {
    forms_.dm.commitPending();
    return forms_.real_->ask(text, caption, icon);
}

void Forms::GuardedUi::showModal(Form& form) {
    forms_.dm.commitPending();
    // The commands of the window shown are steps of their own.
    const int depth = forms_.dm.suspendCommands();
    struct Resume {
        TDataModule6& dm;
        int depth;
        ~Resume() { dm.resumeCommands(depth); }
    } resume{forms_.dm, depth};
    struct Shown {
        Form& form;
        ~Shown() { form.visible = false; }
    } shown{form};
    form.visible = true;
    form.onShow();
    forms_.real_->showModal(form);
    form.visible = false;
    form.onClosed();
}
