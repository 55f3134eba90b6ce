#pragma once

#include "engine/tween/Sequence.h"

namespace engine {

class Transform;

// Makes and kills tweens. A start value that is not given is read when the tween starts, after its delay.
// CanvasTweens.h adds the shortcuts for colours and rectangles.
namespace Tweens {

// These have no target: link them to whatever the callback touches.
Tween Value(float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Color from, Color to, float seconds, std::function<void(Color)> set);
// On unscaled time; chain IgnoreTimeScale(false) for game time.
Tween DelayedCall(float seconds, Tween::Callback callback);

// Any property of a component; T is float, Vec2, Vec3 or Color.
template <class T>
Tween Property(const Component& target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float seconds);

Tween Move(Transform& target, Vec3 to, float seconds);
Tween MoveLocal(Transform& target, Vec3 to, float seconds);
Tween MoveLocalX(Transform& target, float to, float seconds);
Tween MoveLocalY(Transform& target, float to, float seconds);
Tween Scale(Transform& target, Vec3 to, float seconds);
Tween Scale(Transform& target, float to, float seconds);
// The shortest way round.
Tween RotateLocal(Transform& target, Vec3 degrees, float seconds);
// Angle by angle, from the present ones (0 to 360) to exactly these, through as many full turns as that takes.
Tween SpinLocal(Transform& target, Vec3 degrees, float seconds);
// Swells by `amount` and swings back to rest, where it also returns if killed. Every second swing goes the other way,
// by `elasticity` times as much.
Tween PunchScale(Transform& target, Vec3 amount, float seconds, int vibrations = 1, float elasticity = 1);

// Kills every tween that has this id or this target, also inside sequences.
void Kill(TweenId idOrTarget);

}  // namespace Tweens
}  // namespace engine
