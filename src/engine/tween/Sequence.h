#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens, pauses and calls played one after another or side by side; sequences nest.
//
//     Sequence::Create().LinkTo(this).AppendInterval(0.1f).Append(Tweens::Scale(body, 1, 0.5f)).Join(fade);
//
// A tween that is added must be fully set up and not yet have played. It then runs on the sequence's clock and ends
// with it; if it is killed or loses its target, the sequence plays on without it. A sequence has no target of its own:
// link it.
class Sequence : public Tween {
public:
    // An empty handle, for "no sequence given".
    Sequence() = default;
    static Sequence Create();
    // This sequence, or a new one if the handle is empty or stale.
    Sequence OrCreate() const { return active() ? *this : Create(); }

    // After everything added so far.
    Sequence Append(const Tween& tween) const;
    // Together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

    Sequence WithDelay(float seconds) const { return Sequence(Tween::WithDelay(seconds)); }
    Sequence WithLoops(int count) const { return Sequence(Tween::WithLoops(count)); }
    Sequence WithId(TweenId id) const { return Sequence(Tween::WithId(id)); }
    Sequence LinkTo(Scope scope) const { return Sequence(Tween::LinkTo(std::move(scope))); }
    Sequence IgnoreTimeScale(bool ignore = true) const { return Sequence(Tween::IgnoreTimeScale(ignore)); }
    Sequence OnStart(Callback callback) const { return Sequence(Tween::OnStart(std::move(callback))); }
    Sequence OnUpdate(Callback callback) const { return Sequence(Tween::OnUpdate(std::move(callback))); }
    Sequence OnComplete(Callback callback) const { return Sequence(Tween::OnComplete(std::move(callback))); }
    Sequence OnKill(Callback callback) const { return Sequence(Tween::OnKill(std::move(callback))); }

private:
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
};

}  // namespace engine
