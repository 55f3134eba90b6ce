/*
 * Every tween here becomes a timeline that is handed to Play at once. Values of the supported
 * types travel as four packed floats: Make wraps a typed getter and setter in Pack and Unpack, so
 * that ValueTimeline needs to know only how many numbers count and whether they are a rotation.
 * Transform properties go through member function pointers, other components through Property's
 * callables, and free values through a getter that returns a fixed start.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/internal/Timeline.h"

namespace engine::Tweens {
namespace {

template <class T>
Vec4 Pack(T value) {
    if constexpr (std::is_same_v<T, float>) return {value, 0, 0, 0};
    if constexpr (std::is_same_v<T, Vec2>) return {value, 0, 0};
    if constexpr (std::is_same_v<T, Vec3>) return {value, 0};
    if constexpr (std::is_same_v<T, Color>) return {value.r, value.g, value.b, value.a};
    if constexpr (std::is_same_v<T, Quat>) return ValueTimeline::Pack(value);
}

// How many of the packed numbers a value fills.
template <class T>
constexpr int NumbersIn() {
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else
        return sizeof(T) / sizeof(float);
}

template <class T>
T Unpack(Vec4 numbers) {
    if constexpr (std::is_same_v<T, float>)
        return numbers.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    else if constexpr (std::is_same_v<T, Quat>)
        return ValueTimeline::Unpack(numbers);
    else
        return T(numbers);
}

template <class T, class Get, class Set>
std::shared_ptr<ValueTimeline> Make(const Component* target, Get get, Set set, T to, float seconds) {
    // The target serves as scope here and as the name that Kill matches below; it is null for
    // Between, which has no component.
    auto timeline = std::make_shared<ValueTimeline>([get = std::move(get)] { return Pack<T>(get()); },
                                                    [set = std::move(set)](Vec4 value) { set(Unpack<T>(value)); },
                                                    Pack(to), seconds, target);
    timeline->target = target;
    // Tells StartFrom which numbers to clear: for a Vec2 the size is 2, so the last two.
    timeline->size = NumbersIn<T>();
    timeline->rotation = std::is_same_v<T, Quat>;
    return timeline;
}

template <class T>
std::shared_ptr<ValueTimeline> Make(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                                    float seconds) {
    // Capturing the reference parameter by reference binds to the Transform itself, not to this
    // call's local, so the lambdas may outlive the call.
    return Make(
        &target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
        seconds);
}

// Leaves the other two axes to whoever else moves them.
Tween MoveLocalAlong(int axis, Transform& target, float to, float seconds) {
    const auto get = [&target, axis] { return target.localPosition()[axis]; };
    const auto set = [&target, axis](float value) {
        Vec3 position = target.localPosition();
        position[axis] = value;
        target.setLocalPosition(position);
    };
    return Play(Make(&target, get, set, to, seconds));
}

template <class T>
Tween Between(T from, T to, float seconds, std::function<void(T)> set) {
    const auto get = [from] { return from; };
    return Play(Make(nullptr, get, std::move(set), to, seconds));
}

}  // namespace

Tween Value(float from, float to, float seconds, std::function<void(float)> set) {
    return Between(from, to, seconds, std::move(set));
}

Tween Value(Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Between(from, to, seconds, std::move(set));
}

Tween DelayedCall(float seconds, Tween::Callback callback) {
    // Unscaled time is set before the caller gets the handle, so a chained IgnoreTimeScale(false)
    // wins. A negative delay counts as zero and fires on the next step that advances the clock.
    return Play(std::make_shared<Timeline>(std::max(0.0f, seconds))).IgnoreTimeScale().OnComplete(std::move(callback));
}

template <class T>
Tween Property(const Component& target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Play(Make(&target, std::move(get), std::move(set), to, seconds));
}

// The template's body is not in the header, so callers can link only to the types instantiated
// here; a new one also needs its case in Pack.
template Tween Property(const Component&, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(const Component&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(const Component&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(const Component&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Move(Transform& target, Vec3 to, float seconds) {
    return Play(Make(target, &Transform::position, &Transform::setPosition, to, seconds));
}

Tween MoveLocal(Transform& target, Vec3 to, float seconds) {
    return Play(Make(target, &Transform::localPosition, &Transform::setLocalPosition, to, seconds));
}

Tween MoveLocalX(Transform& target, float to, float seconds) {
    return MoveLocalAlong(0, target, to, seconds);
}

Tween MoveLocalY(Transform& target, float to, float seconds) {
    return MoveLocalAlong(1, target, to, seconds);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return Play(Make(target, &Transform::localScale, &Transform::setLocalScale, to, seconds));
}

Tween Scale(Transform& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween RotateLocal(Transform& target, Vec3 degrees, float seconds) {
    // Blended as a quaternion, so turning from 0 to 270 degrees goes 90 degrees backwards.
    return Play(Make(target, &Transform::localRotation, &Transform::setLocalRotation, Math::Euler(degrees), seconds));
}

Tween SpinLocal(Transform& target, Vec3 degrees, float seconds) {
    // Blended as plain numbers, so 0 to 720 makes two full turns.
    return Play(Make(target, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, degrees, seconds));
}

Tween PunchScale(Transform& target, Vec3 amount, float seconds, int vibrations, float elasticity) {
    auto timeline = Make(target, &Transform::localScale, &Transform::setLocalScale, amount, seconds);
    timeline->relative = true;
    // Replaces the ease curve, so WithEase has no effect; it must give 0 at both ends to leave the
    // scale as it was.
    timeline->roundTrip = [swings = static_cast<float>(std::max(1, vibrations)), elasticity](float t) {
        // Quick out and slow back, each swing weaker than the one before.
        const float phase = Evaluate(Ease::OutQuad, t) * swings;
        // Falls by one step per swing: with 3 swings it is 1, 2/3, 1/3, and 0 at the very end.
        // With 2 swings, elasticity 0.5 and an amount of 0.2, a scale of 1 peaks near 1.2 and then
        // dips to about 0.95.
        const float strength = 1 - std::floor(phase) / swings;
        const float swing = std::sin(phase * Math::Pi) * strength;
        return swing < 0 ? swing * elasticity : swing;
    };
    return Play(std::move(timeline));
}

}  // namespace engine::Tweens
