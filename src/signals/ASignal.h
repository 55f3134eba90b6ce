#pragma once

#include "signals/ABaseSignal.h"

namespace rollcall {

// An event that carries `Args`. Derive one class for each scene-wide event; a field is a `TheSignal`.
//
//     hub->Get<QJSgnl::LevelSignals::Win>().On(this, &Tuner::OnWin).Priority(1000);
//     window->onClick.Once([this] { Continue(); });
//     catcher->onDown.On(isActive(), {this, &Hint::OnDown});
//
// Nothing unsubscribes by itself: who subscribes to a signal that outlives its scene calls `Off` or adds an `OffWhen`.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using HandlerType = Handler<Args...>;

    void Dispatch(Args... args) {
        auto call = [&](const AnyHandler& handler) { HandlerType::Invoke(handler, args...); };
        DispatchInternal(
            [](const AnyHandler& handler, void* bound) { (*static_cast<decltype(call)*>(bound))(handler); }, &call);
    }

    bool Has(const HandlerType& handler) const { return static_cast<bool>(Get(handler)); }

    // With `single`, a handler that is subscribed already keeps its subscription as it is.
    ISignalCallback On(HandlerType handler, bool single = false) { return Add(std::move(handler), single, Unlimited); }
    ISignalCallback Once(HandlerType handler, bool single = false) { return Add(std::move(handler), single, 1); }

    // Removes every subscription of the handler and returns the first, or an empty handle.
    ISignalCallback Off(const HandlerType& handler) { return Remove(handler); }

    // Subscribes or unsubscribes, as `isOn` says.
    ISignalCallback On(std::same_as<bool> auto isOn, HandlerType handler, bool single = false) {
        return isOn ? On(std::move(handler), single) : Off(handler);
    }
    ISignalCallback Once(std::same_as<bool> auto isOn, HandlerType handler, bool single = false) {
        return isOn ? Once(std::move(handler), single) : Off(handler);
    }

    // The same for a method, without the braces.
    template <class Target, class Class, class Method>
    bool Has(Target* target, Method Class::*method) const {
        return Has({target, method});
    }
    template <class Target, class Class, class Method>
    ISignalCallback On(Target* target, Method Class::*method, bool single = false) {
        return On({target, method}, single);
    }
    template <class Target, class Class, class Method>
    ISignalCallback Once(Target* target, Method Class::*method, bool single = false) {
        return Once({target, method}, single);
    }
    template <class Target, class Class, class Method>
    ISignalCallback Off(Target* target, Method Class::*method) {
        return Off({target, method});
    }

protected:
    ASignal() = default;
};

}  // namespace rollcall
