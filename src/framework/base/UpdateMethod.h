#pragma once

#include <string_view>

namespace rollcall {

// When a behaviour runs its step.
enum class UpdateMethod { None, PerFrame, PerFrameLate, PerPhysicsStep };

constexpr std::string_view EnumNames(UpdateMethod) {
    return "None PerFrame PerFrameLate PerPhysicsStep";
}

}  // namespace rollcall
