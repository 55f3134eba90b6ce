#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/streams/Subscription.h"

namespace engine {

template <class... Args>
class StreamSource;

// A recipe for listening to a source. Each step returns a new recipe, and nothing happens until Subscribe:
//
//     Streams::EveryFrame().UntilDestroyed(level).TakeWhile([this] { return started; }).Subscribe([this] { Tick(); });
//
// Steps see each value in the order they were written. A subscription ends with its source and with its scope: the one
// given to UntilDestroyed, else the one its source named, else the current scene.
template <class... Args>
class Stream {
public:
    using Test = std::function<bool(Args...)>;
    using Handler = std::function<void(Args...)>;

    // Lets through only the values that pass.
    Stream Where(Test test) const { return With({std::move(test), false}); }
    // Ends the subscription at the first value that does not pass.
    Stream TakeWhile(Test test) const { return With({std::move(test), true}); }

    Stream UntilDestroyed(Scope scope) const {
        Stream stream = *this;
        stream._scope = std::move(scope);
        return stream;
    }

    // Gives each subscriber these values at once, ahead of the source's.
    Stream StartWith(Args... values) const {
        Stream stream = *this;
        stream._greet = [values...](Listener& listener) { listener.Hear(values...); };
        return stream;
    }

    Subscription Subscribe(Handler handler) const {
        const auto audience = _audience.lock();
        if (!audience) return {};
        const auto listener = std::make_shared<Listener>();
        listener->scope = _scope;
        listener->steps = _steps;
        listener->handler = std::move(handler);
        audience->DropEnded();
        audience->listeners.push_back(listener);
        if (_greet) _greet(*listener);
        return Subscription(listener);
    }

private:
    friend class StreamSource<Args...>;

    struct Step {
        Test passes;
        bool endsStream;
    };

    struct Listener : Subscriber {
        std::vector<Step> steps;
        Handler handler;

        void Hear(Args... values) {
            if (ended()) return;
            Guarded([&] {
                for (const Step& step : steps) {
                    if (step.passes(values...)) continue;
                    disposed |= step.endsStream;
                    return;
                }
                handler(values...);
            });
        }
    };

    struct Audience {
        std::vector<std::shared_ptr<Listener>> listeners;
        int emitting = 0;

        void DropEnded() {
            if (emitting == 0) std::erase_if(listeners, [](const auto& listener) { return listener->ended(); });
        }
    };

    Stream(std::weak_ptr<Audience> audience, Scope scope) : _audience(std::move(audience)), _scope(std::move(scope)) {}

    Stream With(Step step) const {
        Stream stream = *this;
        stream._steps.push_back(std::move(step));
        return stream;
    }

    std::weak_ptr<Audience> _audience;
    Scope _scope;
    std::vector<Step> _steps;
    std::function<void(Listener&)> _greet;
};

// The sending end of a stream. It costs one null pointer until somebody asks for its stream.
template <class... Args>
class StreamSource {
public:
    StreamSource() = default;
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;
    ~StreamSource() { Close(); }

    Stream<Args...> stream(Scope scope = {}) const {
        if (!_audience) _audience = std::make_shared<Audience>();
        return {_audience, std::move(scope)};
    }

    bool hasSubscribers() const { return _audience && !_audience->listeners.empty(); }

    // Oldest subscriber first. Handlers may subscribe (and hear only later values), dispose, emit, throw, or free the
    // source.
    void Emit(Args... values) const {
        if (!hasSubscribers()) return;
        const auto audience = _audience;
        ++audience->emitting;
        for (size_t i = 0, count = audience->listeners.size(); i < count; ++i) audience->listeners[i]->Hear(values...);
        --audience->emitting;
        audience->DropEnded();
    }

    // Ends every subscription made so far.
    void Close() {
        if (!_audience) return;
        for (const auto& listener : _audience->listeners) listener->disposed = true;
        _audience.reset();
    }

private:
    using Audience = typename Stream<Args...>::Audience;

    mutable std::shared_ptr<Audience> _audience;
};

}  // namespace engine
