#include "tools/math/BoundsUtils.h"

#include "engine/render/Renderer.h"

namespace rollcall::BoundsUtils {

using engine::Bounds;

namespace {

Bounds ExpandTowards(engine::Vec3 direction, Bounds bounds, float amount, bool mul) {
    const engine::Vec3 axis = glm::abs(direction);
    const float change = mul ? glm::dot(bounds.size(), axis) * (amount - 1) : amount;
    return {bounds.center + direction * (change / 2), bounds.extents + axis * (change / 2)};
}

}  // namespace

Bounds Calculate(std::span<engine::Renderer* const> renderers) {
    if (renderers.empty()) return {};
    Bounds bounds = renderers.front()->bounds();
    for (const engine::Renderer* renderer : renderers.subspan(1)) bounds.Encapsulate(renderer->bounds());
    return bounds;
}

Bounds ExpandBack(Bounds bounds, float amount, bool mul) {
    return ExpandTowards(-engine::Forward, bounds, amount, mul);
}

Bounds ExpandFront(Bounds bounds, float amount, bool mul) {
    return ExpandTowards(engine::Forward, bounds, amount, mul);
}

Bounds ExpandLeft(Bounds bounds, float amount, bool mul) {
    return ExpandTowards(-engine::Right, bounds, amount, mul);
}

Bounds ExpandRight(Bounds bounds, float amount, bool mul) {
    return ExpandTowards(engine::Right, bounds, amount, mul);
}

}  // namespace rollcall::BoundsUtils
