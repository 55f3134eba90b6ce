#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/core/Log.h"

namespace rollcall {

// Hands items out again in the order they came back, and makes a new one when none is free.
template <class T>
class SimplePool {
public:
    explicit SimplePool(std::function<T()> create) : _create(std::move(create)) {}

    T Spawn() {
        if (_pool.empty()) return _create();
        T item = std::move(_pool.front());
        _pool.pop_front();
        return item;
    }

    void Despawn(T item) {
        if (std::ranges::find(_pool, item) != _pool.end()) return engine::Log::Error("Already in pool!");
        _pool.push_back(std::move(item));
    }

private:
    std::deque<T> _pool;
    std::function<T()> _create;
};

}  // namespace rollcall
