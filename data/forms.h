#pragma once
// The registry of all windows: each exists once for the whole run. Windows reach each other only
// through it (to set a target's mode and context, and for a chooser to write back into its caller).
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ui.h"

class DbError;
class Form;
class TDataModule6;

class Forms {
public:
    Forms(TDataModule6& dm, Ui& ui);
    ~Forms();

    TDataModule6& dm;

    // The window of type T, created on first use. Start-up asks for every window in the documented
    // order, so creation order is that order.
    template <class T>
    T& get() {
        auto it = byType_.find(std::type_index(typeid(T)));
        if (it != byType_.end()) return static_cast<T&>(*it->second);
        auto form = std::make_unique<T>(*this);
        T& ref = *form;
        byType_.emplace(std::type_index(typeid(T)), form.get());
        order_.push_back(std::move(form));
        return ref;
    }
    template <class T>
    bool has() const { return byType_.count(std::type_index(typeid(T))) > 0; }
    Form* byClassName(const QString& className) const;
    std::vector<Form*> all() const;

    // What logic uses to talk to a person. Before any box or window the statements sent so far by
    // the running command are committed: a person's answer ends one atomic step.
    Ui& ui() { return guarded_; }
    void setUi(Ui& ui) { real_ = &ui; }

    // Runs one command the way a button does: the statements it sends go in as one transaction;
    // a database error rolls them back and is shown in an error box, and the window stays as it was.
    // Whatever else ends the command rolls it back too. Returns false when the command stopped on an
    // error.
    bool run(const std::function<void()>& command);

    // A database error of a command: the error box with the server's text (after a sentence of ours
    // where the refusal is one the person should understand), or, when the connection
    // itself is gone, the lost-connection path: one question, then a new connection with the same
    // account or the end of the program.
    void report(const DbError& error);
    // True from a lost connection until it is open again (or for good once the program is ending):
    // the periodic checks wait meanwhile.
    bool connectionLost() const { return connectionLost_; }
    // Ends the program cleanly (set by start-up; the lost-connection path calls it).
    std::function<void()> endProgram;

private:
    class GuardedUi : public Ui {
    public:
        explicit GuardedUi(Forms& forms) : forms_(forms) {}
        void message(const QString& text, const QString& caption, Icon icon) override;
        bool ask(const QString& text, const QString& caption, Icon icon) override;
        void showModal(Form& form) override;
        void busy(bool on) override { forms_.real_->busy(on); }
        void progress(int position, int maximum) override { forms_.real_->progress(position, maximum); }
        void processEvents() override { forms_.real_->processEvents(); }

    private:
        Forms& forms_;
    };

    void recoverConnection();

    Ui* real_;
    GuardedUi guarded_{*this};
    bool connectionLost_ = false;
    std::unordered_map<std::type_index, Form*> byType_;
    std::vector<std::unique_ptr<Form>> order_;
};

// The server's last word on stock (its checks on stk_stocks.stock), where the program's own checks
// should have stopped the command already: said first, the server's text after it.
inline const QString kStockCountBelowZero =
    QStringLiteral("Остаток на складе не может стать меньше нуля: операция отменена, ничего не записано.");
inline const QString kStockReserveBelowZero =
    QStringLiteral("Резерв на складе не может стать меньше нуля: операция отменена, ничего не записано.");

// The lost-connection question; answering No ends the program.
inline const QString kConnectionLost =
    QStringLiteral("Связь с базой данных потеряна, последнее действие не выполнено.\n"
                   "Подключиться снова? («Нет» — завершить работу программы)");
// The same question after a new connection failed, with the driver's text.
inline const QString kReconnectFailed =
    QStringLiteral("Подключиться снова не удалось:\n%1\n"
                   "Повторить? («Нет» — завершить работу программы)");
