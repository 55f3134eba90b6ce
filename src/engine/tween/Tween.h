#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/streams/Scope.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

// Any object's address, as a name for the tweens that belong together. It is never followed.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    template <class T>
    TweenId(const T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            _address = dynamic_cast<const void*>(object);
        else
            _address = object;
    }

    explicit operator bool() const { return _address != nullptr; }
    friend bool operator==(TweenId, TweenId) = default;

private:
    const void* _address = nullptr;
};

// A handle on something that plays over time; Tweens.h makes them. It plays by itself from the next tween phase on,
// so chain the setters straight away. Dropping the handle changes nothing, and a stale or empty one is harmless.
//
// A tween ends without completing when its target or link is destroyed or their scene unloads. One with neither
// belongs to the current scene. Callbacks add up, and may kill or make any tween.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // It has neither completed nor been killed.
    bool active() const;
    // In seconds, with its delay and loops.
    float duration() const;
    // Leaves the value where it is.
    void Kill() const;

    Tween WithDelay(float seconds) const;
    // How often it plays in all.
    Tween WithLoops(int count) const;
    Tween WithId(TweenId id) const;
    // Also for naming Scope::App().
    Tween LinkTo(Scope scope) const;
    Tween IgnoreTimeScale(bool ignore = true) const;

    Tween OnStart(Callback callback) const;  // after the delay
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    // Runs once however the tween ends, also after completing; its scene's memory is still there.
    Tween OnKill(Callback callback) const;

    // The rest shape a value, and mean nothing to a sequence or a delayed call.

    // Ease::OutQuad unless set.
    Tween WithEase(Ease ease) const;
    // Every second loop plays backwards.
    Tween BackAndForth(int loops = Endless) const;
    // The end value is an offset from wherever the tween starts.
    Tween Relative() const;
    // The duration is a speed, in units per second.
    Tween SpeedBased() const;
    // Jumps to this value at once and starts from it. A single number stands for every component.
    Tween From(float value) const;
    Tween From(Vec2 value) const;
    Tween From(Vec3 value) const;
    Tween From(Color value) const;
    // Jumps to the end value at once and plays to the present one. Call Relative first.
    Tween From() const;

protected:
    // Null once it has ended.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> _timeline;
};

}  // namespace engine
