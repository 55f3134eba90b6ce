/*
 * Turns a tween's time into eased progress. Evaluate settles both ends first, so the formulas see
 * only times between them. OutQuad, OutQuint and OutBack work from the time left, which mirrors
 * their In forms.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

// A fall of length 1, then three hops, each half as long as the one before.
float OutBounce(float t) {
    constexpr float Length = 1 + 1 + 0.5f + 0.25f;
    float x = t * Length;
    if (x < 1) return x * x;
    x -= 1;
    float hop = 1;
    while (x > hop && hop > 0.25f) {
        x -= hop;
        hop /= 2;
    }
    // Zero at both ends of a hop and deepest halfway: t = 0.5 gives x = 1.375, then 0.375 into the
    // first hop, so 1 - 0.375 * 0.625 = 0.766.
    return 1 - x * (hop - x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * Math::Pi)) / 2;
        case Ease::OutQuint: return 1 - left * left * left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
