#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {

// Where a T sits in objects of each class that has been cast so far, or that none does. A class's layout is the same
// for every object of it, so one real cast from each class answers for all later ones.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t None = PTRDIFF_MIN;

    template <class Find>
    std::ptrdiff_t Of(const std::type_info& type, const Find& find) {
        if (_slots.empty()) _slots.resize(FirstSlots);
        const size_t mask = _slots.size() - 1;
        size_t at = SlotOf(type) & mask;
        for (; _slots[at].type; at = (at + 1) & mask) {
            if (_slots[at].type == &type) return _slots[at].offset;
        }
        const std::ptrdiff_t offset = find();
        _slots[at] = {&type, offset};
        // Kept at most half full, so that a miss ends soon.
        if (2 * ++_filled > _slots.size()) Grow();
        return offset;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = None;
    };
    static constexpr size_t FirstSlots = 16;

    static size_t SlotOf(const std::type_info& type) {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9e3779b97f4a7c15ULL >> 32);
    }

    void Grow() {
        std::vector<Slot> old(_slots.size() * 2);
        std::swap(old, _slots);
        const size_t mask = _slots.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.type) continue;
            size_t at = SlotOf(*slot.type) & mask;
            while (_slots[at].type) at = (at + 1) & mask;
            _slots[at] = slot;
        }
    }

    std::vector<Slot> _slots;
    size_t _filled = 0;
};

}  // namespace detail

// dynamic_cast<T*>(from), for casts made over and over in a frame: a failed dynamic_cast walks the whole class tree and
// compares the classes' names at each step, while this looks the answer up by the object's class.
template <class T, class From>
T* CastTo(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return from;
    } else {
        if (!from) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const std::byte, std::byte>;
        // One table a thread, so that no cast waits on another.
        thread_local detail::CastOffsets offsets;
        const std::ptrdiff_t offset = offsets.Of(typeid(*from), [from] {
            T* cast = dynamic_cast<T*>(from);
            return cast ? reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(from)
                        : detail::CastOffsets::None;
        });
        return offset == detail::CastOffsets::None ? nullptr
                                                   : reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
    }
}

}  // namespace engine
