#pragma once
// Runs a piece of code when the scope ends, however it ends (a return, a refusal, an exception): the
// one way a window puts back what it changed for the length of a command.
//
//     const ScopeExit restore([&] { list.Tag = previousMode; });
#include <utility>

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() noexcept {
        // What is put back is the window's own state; should that fail, the command's own outcome
        // is what the person hears about, not the failure to tidy up.
        try {
            f_();
        } catch (...) {
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};
