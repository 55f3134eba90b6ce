#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A set of layers; authored as a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

// The layers' names, and which pairs of them never touch, are authored in Settings/Layers.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int IgnoredByCasts = 2;

// Throws a ContentError for an unknown name.
int FromName(std::string_view name);
// The layers that this one collides with and triggers.
LayerMask Touching(int layer);

}  // namespace Layers
}  // namespace engine
