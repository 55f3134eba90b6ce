/*
 * Runs coroutines across frames. StartRoutine resumes one up to its first wait and, unless it has
 * ended by then, gives it to the runner, which asks once a frame whether the wait is over.
 * Stopping only sets a flag; a listed routine is let go after the runner's pass or at a scene's
 * end.
 */
#include "engine/streams/Routine.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace engine {

// A started routine and the scope it ends with.
class RunningRoutine {
public:
    RunningRoutine(Scope scope, Routine routine) : _scope(std::move(scope)), _routine(std::move(routine)) {}

    bool ended() const { return _stopped || _routine._frame.done() || _scope.ended(); }
    void Stop() { _stopped = true; }

    void ResumeIfDue() {
        if (ended() || _lastFrame == Time::frameCount()) return;
        // Noted before the resume, so that a routine started in mid-frame is not resumed again by
        // the runner's pass in that frame.
        _lastFrame = Time::frameCount();
        const bool survived = Guarded([this] {
            // Empty until the first wait, so the first resume starts the body.
            const auto& isWaitOver = _routine._frame.promise().isWaitOver;
            if (!isWaitOver || isWaitOver()) _routine._frame.resume();
        });
        if (!survived) Stop();
    }

private:
    Scope _scope;
    Routine _routine;
    std::int64_t _lastFrame = -1;
    bool _stopped = false;
};

namespace {

class RoutineRunner {
public:
    RoutineRunner() {
        Engine::Current().On(Step::Routines, [this] { ResumeAll(); });
        Engine::Current().OnSceneEnd([this](Scene&) { DropEnded(); });
    }

    void Add(std::shared_ptr<RunningRoutine> routine) { _routines.push_back(std::move(routine)); }

private:
    void ResumeAll() {
        // By index, with the size read anew, since a resumed routine may start others and grow the
        // list.
        for (size_t i = 0; i < _routines.size(); ++i) _routines[i]->ResumeIfDue();
        DropEnded();
    }

    // Freeing a routine runs the destructors of its locals, which may start others, so the list is put right first.
    void DropEnded() {
        std::vector<std::shared_ptr<RunningRoutine>> ended;
        for (auto& routine : _routines) {
            if (routine->ended()) ended.push_back(std::move(routine));
        }
        std::erase(_routines, nullptr);
    }

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

// Each call takes one frame's time off, so it must be called once a frame: 1 second at 0.25 a
// frame is over at the fourth call.
std::function<bool()> Countdown(double seconds, float (*frameTime)()) {
    constexpr double RoundingSlack = 1e-5;
    return [seconds, frameTime]() mutable { return (seconds -= frameTime()) <= RoundingSlack; };
}

}  // namespace

Wait Wait::NextFrame() {
    return {[] { return true; }, false};
}

Wait Wait::Seconds(float seconds) {
    return {Countdown(seconds, Time::deltaTime), false};
}

Wait Wait::UnscaledSeconds(float seconds) {
    return {Countdown(seconds, Time::unscaledDeltaTime), false};
}

Wait Wait::Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

bool RoutineHandle::running() const {
    const auto routine = _routine.lock();
    return routine && !routine->ended();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

RoutineHandle StartRoutine(Scope scope, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(scope), std::move(routine));
    // If the scope has already ended, this does nothing and the body never starts.
    running->ResumeIfDue();
    if (!running->ended()) Service<RoutineRunner>().Add(running);
    return RoutineHandle(running);
}

}  // namespace engine
