#pragma once

#include <string_view>

namespace engine {

// The shape of a tween's progress. Back overshoots; Bounce lands like a dropped ball.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutQuint, InBack, OutBack, OutBounce };

constexpr std::string_view EnumNames(Ease) {
    return "Linear InQuad OutQuad InOutQuad InOutSine OutQuint InBack OutBack OutBounce";
}

// Progress for a time from 0 to 1: exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace engine
