#pragma once

#include "engine/core/Math.h"
#include "signals/ASignal.h"

namespace rollcall {

// A signal that is some object's field: `TheSignal<> onClick;`.
template <class... Args>
class TheSignal final : public ASignal<Args...> {};

using TheSignalBool = TheSignal<bool>;
using TheSignalInt = TheSignal<int>;
using TheSignalUint = TheSignal<unsigned>;
using TheSignalFloat = TheSignal<float>;
using TheSignalDouble = TheSignal<double>;
using TheSignalColor = TheSignal<engine::Color>;
using TheSignalVector2 = TheSignal<engine::Vec2>;
using TheSignalVector3 = TheSignal<engine::Vec3>;
using TheSignalVector4 = TheSignal<engine::Vec4>;

}  // namespace rollcall
