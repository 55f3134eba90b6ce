/*
 * Each setter locks the weak handle, writes straight into the shared timeline and returns a copy
 * of the handle, so chained calls and other copies all act on one object. A handle whose timeline
 * is gone or killed locks to null, and the call does nothing. Setters that shape a value also need
 * a ValueTimeline and pass over other kinds. Nothing is played here, but the From overloads write
 * to the target at once.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/internal/Timeline.h"

namespace engine {
namespace {

std::shared_ptr<ValueTimeline> AsValue(const std::shared_ptr<Timeline>& timeline) {
    return std::dynamic_pointer_cast<ValueTimeline>(timeline);
}

}  // namespace

// The scope is not asked here: a tween made while the current scene unloads can still be linked to another.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    return timeline && !timeline->killed() ? timeline : nullptr;
}

bool Tween::active() const {
    const auto timeline = Lock();
    return timeline && !timeline->ended();
}

float Tween::duration() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->span()) : 0;
}

void Tween::Kill() const {
    if (const auto timeline = Lock()) timeline->Kill();
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto timeline = Lock()) timeline->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::WithLoops(int count) const {
    // Zero would make the span no longer than the delay, so it counts as one; a negative count
    // makes the span infinite.
    if (const auto timeline = Lock()) timeline->loops = count == 0 ? 1 : count;
    return *this;
}

Tween Tween::WithId(TweenId id) const {
    if (const auto timeline = Lock()) timeline->id = id;
    return *this;
}

Tween Tween::LinkTo(Scope scope) const {
    // Replaces the scope the tween was made with; the target it is matched by in Kill stays.
    if (const auto timeline = Lock()) timeline->scope = std::move(scope);
    return *this;
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
    if (const auto timeline = Lock()) timeline->unscaled = ignore;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    // An empty function is dropped here, as calling one would throw.
    if (const auto timeline = Lock(); timeline && callback) timeline->onStart.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->onUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->onKill.push_back(std::move(callback));
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto value = AsValue(Lock())) value->ease = ease;
    return *this;
}

Tween Tween::BackAndForth(int loops) const {
    if (const auto value = AsValue(Lock())) value->backAndForth = true;
    return WithLoops(loops);
}

Tween Tween::Relative() const {
    if (const auto value = AsValue(Lock())) value->relative = true;
    return *this;
}

Tween Tween::SpeedBased() const {
    if (const auto value = AsValue(Lock())) value->speedBased = true;
    return *this;
}

Tween Tween::From(float value) const {
    // StartFrom clears the components the value lacks, so 0.5 on a Vec2 becomes (0.5, 0.5, 0, 0).
    return From(Color{value, value, value, value});
}

Tween Tween::From(Vec2 value) const {
    return From(Vec3(value, 0));
}

Tween Tween::From(Vec3 value) const {
    return From(Color{value.x, value.y, value.z, 0});
}

Tween Tween::From(Color value) const {
    // Lock still accepts a timeline whose scope has ended; active is asked too, as showing the
    // start writes to the target.
    if (const auto timeline = AsValue(Lock()); timeline && active())
        timeline->StartFrom({value.r, value.g, value.b, value.a});
    return *this;
}

Tween Tween::From() const {
    if (const auto value = AsValue(Lock()); value && active()) value->SwapEnds();
    return *this;
}

}  // namespace engine
