#pragma once

#include <memory>

#include "engine/streams/Scope.h"

namespace engine {

// What a stream's source knows about each of its subscribers.
struct Subscriber {
    Scope scope;
    bool disposed = false;

    bool ended() const { return disposed || scope.ended(); }
};

// A handle on one subscription to a stream. Dropping it changes nothing, and a stale or empty one is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}

    bool active() const {
        const auto subscriber = _subscriber.lock();
        return subscriber && !subscriber->ended();
    }

    // Safe from inside the handler.
    void Dispose() const {
        if (const auto subscriber = _subscriber.lock()) subscriber->disposed = true;
    }

private:
    std::weak_ptr<Subscriber> _subscriber;
};

}  // namespace engine
