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
    dm.beginCommand();
    try {
        command();
        dm.endCommand(true);
        return true;
    } catch (const DbError& e) {
        dm.endCommand(false);
        real_->busy(false);
        ui().error(e.text);
    } catch (const std::invalid_argument& e) {  // a filter or sort text that does not fit its list
        dm.endCommand(false);
        real_->busy(false);
        ui().error(QString::fromStdString(e.what()));
    }
    return false;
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
