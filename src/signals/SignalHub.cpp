/*
 * Owns the scene-wide signals and finds them by exact type or by class name. A linear search
 * serves both, and `Bind` adds what `Get` did not find.
 */
#include "signals/SignalHub.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rollcall {

void SignalHub::OnToHash(std::string_view signalHash, Handler<> handler) {
    // The cast gives null both for an unknown name and for a signal with other arguments, so both
    // end here quietly.
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->On(std::move(handler));
}

void SignalHub::OnceToHash(std::string_view signalHash, Handler<> handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->Once(std::move(handler));
}

void SignalHub::OffFromHash(std::string_view signalHash, const Handler<>& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->Off(handler);
}

ISignal* SignalHub::Find(std::type_index type) const {
    const auto entry = std::ranges::find(_signals, type, &Entry::type);
    return entry == _signals.end() ? nullptr : entry->signal.get();
}

ISignal& SignalHub::Bind(std::unique_ptr<ISignal> signal) {
    ISignal& made = *signal;
    if (ISignal* registered = Find(typeid(made))) {
        engine::Log::Error("Signal already registered for type {}", made.hash());
        // The signal passed in dies on return; the registered one keeps its subscribers.
        return *registered;
    }
    made.setHub(this);
    // Only the owning pointer moves, so `made` and references handed out earlier stay valid as the
    // vector grows.
    _signals.push_back({typeid(made), std::move(signal)});
    return made;
}

ISignal* SignalHub::GetSignalByHash(std::string_view signalHash) const {
    for (const Entry& entry : _signals) {
        if (entry.signal->hash() == signalHash) return entry.signal.get();
    }
    return nullptr;
}

}  // namespace rollcall
