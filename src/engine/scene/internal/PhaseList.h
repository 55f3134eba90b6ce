#pragma once

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Error.h"

namespace engine {

// A service that calls Advance on the listed components at one step of every frame, in the order they were added.
// Components add themselves when enabled and remove themselves when disabled, which they may do during a call.
template <class T, Step When>
class PhaseList {
public:
    PhaseList() {
        Engine::Current().On(When, [this] { AdvanceAll(); });
    }

    void Add(T& item) { _items.push_back(&item); }
    void Remove(T& item) { std::replace(_items.begin(), _items.end(), &item, static_cast<T*>(nullptr)); }

private:
    void AdvanceAll() {
        std::erase(_items, nullptr);
        for (size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i]) Guarded([item] { item->Advance(); });
        }
    }

    std::vector<T*> _items;
};

}  // namespace engine
