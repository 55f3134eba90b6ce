#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace test {

// Matches a vector whose every component is within the tolerance.
inline testing::Matcher<engine::Vec3> Near(engine::Vec3 expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        [](engine::Vec3 v) {
            return std::array{v.x, v.y, v.z};
        },
        testing::Pointwise(testing::FloatNear(tolerance), {expected.x, expected.y, expected.z}));
}

}  // namespace test
