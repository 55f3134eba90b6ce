#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

// What the handles point at. Only this folder includes it.
namespace engine {

// The clockwork of every tween: delay, loops, callbacks and ending. On its own it is a delayed call.
class Timeline {
public:
    explicit Timeline(double loopSeconds, Scope scope = {}) : scope(std::move(scope)), _loopSeconds(loopSeconds) {}
    virtual ~Timeline() = default;

    bool ended() const { return _killed || scope.ended() || target.expired(); }
    bool killed() const { return _killed; }
    bool started() const { return _started; }
    double span() const;

    // Plays forward to this time, counted from before the delay. True once it has completed.
    bool Seek(double time);
    // Back to before its first frame, keeping the start values it read.
    void Rewind();
    // Marks it as ended and runs the kill callbacks; the runner frees it later, so this is safe at any moment.
    void Kill();
    virtual void KillMatching(TweenId idOrTarget);
    // Kills whatever has lost its scope or target, while that one's memory is still there.
    virtual void KillIfEnded();
    // Works out the length, where that depends on the values.
    virtual void Measure() {}

    Scope scope;
    Ref<const Object> target;
    TweenId id;
    double delay = 0;
    int loops = 1;
    bool unscaled = false;
    bool nested = false;
    std::vector<Tween::Callback> onStart, onUpdate, onComplete, onKill;

protected:
    virtual void Begin() {}
    virtual void Show(std::int64_t /*loop*/, double /*secondsIntoLoop*/) {}
    virtual void ShowStart() {}
    virtual void OnKilled() {}

    double _loopSeconds;

private:
    void Call(const std::vector<Tween::Callback>& callbacks);

    bool _started = false;
    bool _completed = false;
    bool _killed = false;
};

// Moves a value of up to four numbers.
class ValueTimeline final : public Timeline {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    ValueTimeline(Getter get, Setter set, Vec4 to, float seconds, Scope scope = {});

    // Only the first `size` numbers of the value count.
    void StartFrom(Vec4 value);
    void SwapEnds();
    void Measure() override;

    Ease ease = Ease::OutQuad;
    // Replaces the ease for a motion that comes back to its start, and is put back there when killed.
    std::function<float(float)> roundTrip;
    int size = 4;
    bool rotation = false;  // the numbers are a quaternion, and a start value is given as Euler angles
    bool backAndForth = false;
    bool relative = false;
    bool speedBased = false;

    static Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
    static Quat Unpack(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

private:
    void Begin() override;
    void Show(std::int64_t loop, double secondsIntoLoop) override;
    void ShowStart() override { _set(*_from); }
    void OnKilled() override;
    Vec4 EndFor(Vec4 from) const;
    Vec4 ValueAt(float progress) const;

    Getter _get;
    Setter _set;
    std::optional<Vec4> _from;
    Vec4 _to;
};

// Plays other timelines, each from its own moment on.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline() : Timeline(0) {}

    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step);
    void KillMatching(TweenId idOrTarget) override;
    void KillIfEnded() override;

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(std::int64_t loop, double secondsIntoLoop) override;
    void ShowStart() override;
    void OnKilled() override;
    void SeekSteps(double time);
    void RewindSteps();

    std::vector<Step> _steps;
    double _lastStart = 0;
    std::int64_t _loop = 0;
};

// Hands a new timeline to the engine's frame.
Tween Play(std::shared_ptr<Timeline> timeline);

}  // namespace engine
