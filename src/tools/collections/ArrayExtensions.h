#pragma once

#include <ranges>
#include <vector>

#include "engine/core/Random.h"

namespace rollcall {

// An empty list gives its element type's zero.
namespace ArrayExtensions {

int RandomIndex(const auto& list) {
    return engine::Random::Range(0, static_cast<int>(std::size(list)));
}

template <class List>
std::ranges::range_value_t<List> Random(const List& list) {
    if (std::empty(list)) return {};
    return list[RandomIndex(list)];
}

// Halves go to the even index, so both three and five elements give the third.
template <class List>
std::ranges::range_value_t<List> Middle(const List& list) {
    if (std::empty(list)) return {};
    return list[engine::Math::RoundToInt(static_cast<double>(std::size(list)) / 2)];
}

}  // namespace ArrayExtensions

namespace ArrayUtils {

template <class T>
std::vector<T> Concat(std::vector<T> x, const std::vector<T>& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

template <class T>
std::vector<T>& Resize(std::vector<T>& list, int newCount) {
    list.resize(std::max(newCount, 0));
    return list;
}

}  // namespace ArrayUtils
}  // namespace rollcall
