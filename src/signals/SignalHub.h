#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "signals/ASignal.h"

namespace rollcall {

// The scene-wide signals: one of each class, made on first request and kept for as long as the hub lives.
class SignalHub : public engine::Injectable {
public:
    template <std::derived_from<ISignal> Signal>
    Signal& Get() {
        ISignal* signal = Find(typeid(Signal));
        return static_cast<Signal&>(signal ? *signal : Bind(std::make_unique<Signal>()));
    }

    // These find a signal by its `hash()`, and do nothing if there is none or it carries other arguments.
    void OnToHash(std::string_view signalHash, Handler<> handler);
    void OnceToHash(std::string_view signalHash, Handler<> handler);
    void OffFromHash(std::string_view signalHash, const Handler<>& handler);

    template <class... Args>
    void DispatchToHash(std::string_view signalHash, Args... args) {
        if (auto* signal = dynamic_cast<ASignal<Args...>*>(GetSignalByHash(signalHash))) signal->Dispatch(args...);
    }

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<ISignal> signal;
    };

    ISignal* Find(std::type_index type) const;
    ISignal& Bind(std::unique_ptr<ISignal> signal);
    ISignal* GetSignalByHash(std::string_view signalHash) const;

    std::vector<Entry> _signals;
};

}  // namespace rollcall
