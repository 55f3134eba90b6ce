/*
 * Seek moves a timeline to an absolute time on its own clock: past the delay it begins, shows the
 * right loop and runs the callbacks. A value timeline shows a loop by blending two packed ends and
 * calling its setter; a sequence seeks its steps, each on a clock that starts at the step's place.
 * Rewind lets a sequence play its steps again in the next loop, and killing a sequence kills them
 * too.
 */
#include "engine/tween/internal/Timeline.h"

#include <limits>
#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Five frames of 0.02 s must finish a tween of 0.1 s, whatever rounding says.
constexpr double RoundingSlack = 1e-5;

}  // namespace

double Timeline::span() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + _loopSeconds * loops;
}

bool Timeline::Seek(double time) {
    if (_completed) return true;
    if (ended() || time + RoundingSlack < delay) return false;
    if (!_started) {
        _started = true;
        Begin();
        Call(onStart);
        if (ended()) return false;
    }

    const auto isPastEnd = [&] { return time + RoundingSlack >= span(); };
    const double played = std::max(0.0, time - delay);
    // The last moment belongs to the last loop: with three loops of 1 s, 2.4 s shows loop 2 at 0.4
    // s, and 3 s shows loop 2 at its end, not loop 3 at its start.
    if (isPastEnd())
        Show(loops - 1, _loopSeconds);
    else if (played < _loopSeconds || _loopSeconds == 0)
        Show(0, std::min(played, _loopSeconds));
    else
        Show(static_cast<std::int64_t>(played / _loopSeconds), std::fmod(played, _loopSeconds));
    Call(onUpdate);

    // Asked again, because a step of a sequence may have appended more.
    if (ended() || !isPastEnd()) return false;
    _completed = true;
    Call(onComplete);
    return true;
}

void Timeline::Rewind() {
    if (_started && !ended()) ShowStart();
    _started = _completed = false;
}

void Timeline::Kill() {
    if (std::exchange(_killed, true)) return;
    OnKilled();
    for (const auto& callback : std::exchange(onKill, {})) Guarded(callback);
}

void Timeline::KillMatching(TweenId idOrTarget) {
    if (id == idOrTarget || TweenId(target.get()) == idOrTarget) Kill();
}

void Timeline::KillIfEnded() {
    if (ended()) Kill();
}

void Timeline::Call(const std::vector<Tween::Callback>& callbacks) {
    // Each is copied, since it may add another to the list.
    for (size_t i = 0; i < callbacks.size() && !scope.ended(); ++i) {
        // A kill stops the callbacks still to come, unless the timeline has completed.
        if (_killed && !_completed) return;
        Guarded(Tween::Callback(callbacks[i]));
    }
}

ValueTimeline::ValueTimeline(Getter get, Setter set, Vec4 to, float seconds, Scope scope)
    : Timeline(std::max(0.0f, seconds), std::move(scope)), _get(std::move(get)), _set(std::move(set)), _to(to) {}

void ValueTimeline::StartFrom(Vec4 value) {
    for (int i = size; i < 4; ++i) value[i] = 0;
    _from = rotation ? Pack(Math::Euler(Vec3(value))) : value;
    ShowStart();
}

void ValueTimeline::SwapEnds() {
    const Vec4 present = _get();
    // An offset is resolved here and the flag cleared below, so Begin does not add it again: 1
    // with a relative 0.5 plays from 1.5 to 1.
    _from = EndFor(present);
    _to = present;
    relative = false;
    ShowStart();
}

void ValueTimeline::Measure() {
    // Until this runs once, _loopSeconds holds a speed: 6 units at 2 per second become 3 s.
    if (!std::exchange(speedBased, false) || _loopSeconds == 0) return;
    const Vec4 from = _from ? *_from : _get();
    const Vec4 to = EndFor(from);
    // The dot product is the cosine of half the angle; abs treats q and -q as the same rotation,
    // and the clamp keeps rounding from pushing acos out of its domain.
    const float distance = rotation ? 2 * std::acos(Math::Clamp01(std::abs(glm::dot(from, to)))) * Math::RadToDeg
                                    : glm::distance(from, to);
    _loopSeconds = distance / _loopSeconds;
}

void ValueTimeline::Begin() {
    if (!_from) _from = _get();
    _to = EndFor(*_from);
    relative = false;
    Measure();
}

void ValueTimeline::Show(std::int64_t loop, double secondsIntoLoop) {
    float t = _loopSeconds > 0 ? static_cast<float>(secondsIntoLoop / _loopSeconds) : 1;
    if (backAndForth && loop % 2 == 1) t = 1 - t;
    _set(ValueAt(roundTrip ? roundTrip(t) : Evaluate(ease, t)));
}

void ValueTimeline::OnKilled() {
    if (roundTrip && started() && !nested && target) ShowStart();
}

Vec4 ValueTimeline::EndFor(Vec4 from) const {
    if (!relative) return _to;
    return rotation ? Pack(Unpack(from) * Unpack(_to)) : from + _to;
}

Vec4 ValueTimeline::ValueAt(float progress) const {
    // Exactly the end, without rounding; other progress may lie outside 0 to 1, hence the
    // unclamped blend.
    if (progress == 1) return _to;
    if (rotation) return Pack(glm::normalize(glm::slerp(Unpack(*_from), Unpack(_to), progress)));
    return Math::LerpUnclamped(*_from, _to, progress);
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
    // Appending 1 s, joining 2 s and appending another starts them at 0, 0 and 2 s.
    _lastStart = _loopSeconds;
    Join(std::move(step));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> step) {
    step->nested = true;
    step->Measure();
    // An endless step makes this infinite, and a step appended later never starts.
    _loopSeconds = std::max(_loopSeconds, _lastStart + step->span());
    _steps.push_back({_lastStart, std::move(step)});
}

void SequenceTimeline::KillMatching(TweenId idOrTarget) {
    Timeline::KillMatching(idOrTarget);
    for (size_t i = 0; i < _steps.size(); ++i) _steps[i].timeline->KillMatching(idOrTarget);
}

void SequenceTimeline::KillIfEnded() {
    Timeline::KillIfEnded();
    for (size_t i = 0; i < _steps.size(); ++i) _steps[i].timeline->KillIfEnded();
}

// However long the frame was, every loop is played out in order, so that no callback is lost.
void SequenceTimeline::Show(std::int64_t loop, double secondsIntoLoop) {
    for (; _loop < loop && !ended(); ++_loop) {
        SeekSteps(_loopSeconds);
        if (!ended()) RewindSteps();
    }
    SeekSteps(secondsIntoLoop);
}

void SequenceTimeline::ShowStart() {
    RewindSteps();
    _loop = 0;
}

void SequenceTimeline::OnKilled() {
    for (size_t i = 0; i < _steps.size(); ++i) _steps[i].timeline->Kill();
}

void SequenceTimeline::SeekSteps(double time) {
    for (size_t i = 0; i < _steps.size() && !ended(); ++i) {
        // Starts never decrease along the list, so the first step not yet due ends the search.
        if (_steps[i].start > time + RoundingSlack) return;
        _steps[i].timeline->Seek(time - _steps[i].start);
    }
}

void SequenceTimeline::RewindSteps() {
    // Backwards, so that where steps share a value, the earliest one's start is written last.
    for (size_t i = _steps.size(); i-- > 0;) _steps[i].timeline->Rewind();
}

}  // namespace engine
