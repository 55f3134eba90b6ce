/*
 * Builds a tween from authored fields, on demand or at the component's start. It keeps the handle,
 * so that Play returns the running tween instead of starting a second and Stop can kill it. Play
 * makes the tween first and then sets it up, with From last because it jumps at once and must know
 * whether the end is relative.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::Describe(Fields& f) {
    f.required("kind", _kind).required("to", _to)("target", _target)("duration", _duration)("delay", _delay);
    f("ease", _ease)("loops", _loops)("backAndForth", _backAndForth)("relative", _relative)("from", _from);
    f("ignoreTimeScale", _ignoreTimeScale)("playAtStart", _playAtStart)("vibrations", _vibrations);
}

std::function<void()> TweenAnimation::FindAction(std::string_view name) {
    if (name == "Play") return [this] { Play(); };
    if (name == "Stop") return [this] { Stop(); };
    return {};
}

Tween TweenAnimation::Play() {
    if (_tween.active()) return _tween;
    _tween = MakeTween(_target ? *_target : transform());
    _tween.LinkTo(this).WithEase(_ease).WithDelay(_delay).WithLoops(_loops).IgnoreTimeScale(_ignoreTimeScale);
    // Passes the loop count again, as the default would make it endless.
    if (_backAndForth) _tween.BackAndForth(_loops);
    if (_relative) _tween.Relative();
    if (_from) _tween.From();
    return _tween;
}

void TweenAnimation::Stop() {
    _tween.Kill();
}

void TweenAnimation::OnStart() {
    if (_playAtStart) Play();
}

Tween TweenAnimation::MakeTween(Transform& target) const {
    switch (_kind) {
        case Kind::Move: return Tweens::MoveLocal(target, _to, _duration);
        case Kind::Rotate:
            // As a quaternion, a relative turn of 360 degrees would end where it began; adding
            // angles keeps full turns.
            return _relative ? Tweens::SpinLocal(target, _to, _duration) : Tweens::RotateLocal(target, _to, _duration);
        case Kind::Scale: return Tweens::Scale(target, _to, _duration);
        case Kind::PunchScale: return Tweens::PunchScale(target, _to, _duration, _vibrations);
    }
    return {};
}

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<TweenAnimation>();
}

}  // namespace engine
