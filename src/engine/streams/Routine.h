#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/streams/Scope.h"

namespace engine {

// What a routine can co_await. A wait that is not over at once is looked at again once in every later frame.
class Wait {
public:
    static Wait NextFrame();
    // These two last at least until the next frame.
    static Wait Seconds(float seconds);
    static Wait UnscaledSeconds(float seconds);
    // Does not pause at all if the condition already holds.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return _mayBeOverAtOnce && _isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().isWaitOver = std::move(_isOver);
    }
    void await_resume() const {}

private:
    Wait(std::function<bool()> isOver, bool mayBeOverAtOnce)
        : _isOver(std::move(isOver)), _mayBeOverAtOnce(mayBeOverAtOnce) {}

    std::function<bool()> _isOver;
    bool _mayBeOverAtOnce;
};

// The result of a coroutine that runs across frames. It does nothing until it is given to StartRoutine:
//
//     engine::Routine Timer::Count() { while (sec > 0) { co_await engine::Wait::Seconds(1); --sec; } }
//     _routine = engine::StartRoutine(this, Count());
//
// Write it as a method and take arguments by value: a lambda's captures are gone by the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isWaitOver;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class RunningRoutine;

// A handle on a started routine. Dropping it changes nothing, and a stale or empty one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool running() const;
    // It is never resumed again. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

// Runs the routine up to its first wait before returning. An exception that escapes it is logged and ends it.
RoutineHandle StartRoutine(Scope scope, Routine routine);

}  // namespace engine
