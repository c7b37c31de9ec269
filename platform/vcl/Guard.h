// The one guard every handler that Qt calls runs inside: an error of the
// program ends the handler and shows the application's default error box.
// No exception ever crosses Qt code.
#pragma once
#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

namespace vcl {

// Shows the default error box for the exception being handled.
void ShowCurrentException() noexcept;

// True when the handler ran to its end, false when an error ended it.
template <typename F>
bool Guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// Calls handler with args inside the guard.
template <typename F, typename... Args>
void GuardedCall(const F& handler, Args&&... args) noexcept {
    Guard([&] { handler(std::forward<Args>(args)...); });
}

// Carries an error back across a signal. A handler that emits a signal
// passes a relay; each follower runs inside it, and once the signal has
// returned the handler raises what a follower raised, so the error ends the
// emitting handler as a direct call would have. Qt's signal code in between
// never sees the exception.
class TRelay {
public:
    // Runs follower, unless an earlier one failed, and keeps its error.
    template <typename F>
    void Run(F&& follower) noexcept {
        if (error_) return;
        try {
            std::forward<F>(follower)();
        } catch (...) {
            error_ = std::current_exception();
        }
    }
    // Raises the error a follower met, if any.
    void Raise() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

// Emits sender's signal with a relay, then raises what a follower raised.
template <typename Sender, typename Signal>
void EmitRelayed(Sender* sender, Signal signal) {
    TRelay relay;
    (sender->*signal)(relay);
    relay.Raise();
}

// Connects a signal to a handler that runs inside the guard. The handler
// takes the signal's arguments or none.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context, F handler) {
    // No lambda in the branch not taken: Clang would compile it anyway.
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        if constexpr (std::is_invocable_v<const F&, decltype(args)...>) GuardedCall(handler, args...);
        else GuardedCall(handler);
    });
}

}  // namespace vcl
