#pragma once

#include "engine/streams/Stream.h"

namespace engine {

// A value that can be followed.
template <class T>
class Reactive {
public:
    explicit Reactive(T value = {}) : _value(std::move(value)) {}

    const T& value() const { return _value; }
    void setValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _changes.Emit(_value);
    }

    // The present value at once, then every change.
    Stream<T> stream() const { return _changes.stream().StartWith(_value); }

private:
    T _value;
    StreamSource<T> _changes;
};

}  // namespace engine
