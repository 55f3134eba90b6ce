/*
 * Counts down in a routine that lowers the time through setSec, which also redraws it, and signals
 * completion at 0.
 */
#include "ui/widgets/LevelTimer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace rollcall {

void LevelTimer::Describe(engine::Fields& f) {
    f.required("_txtTimer", _txtTimer)("_normalColor", _normalColor)("_warningColor", _warningColor);
}

void LevelTimer::setSec(int sec) {
    _sec = std::max(sec, 0);
    Redraw();
}

void LevelTimer::Run() {
    // At 0 nothing starts, so onComplete is not dispatched; a second Run during a countdown is
    // ignored.
    if (_sec > 0 && !_routine.running()) _routine = engine::StartRoutine(this, CountDown());
}

void LevelTimer::Stop() {
    _routine.Stop();
    Redraw();
}

engine::Routine LevelTimer::CountDown() {
    while (_sec > 0) {
        co_await engine::Wait::Seconds(1);
        setSec(_sec - 1);
    }
    // Cleared before the dispatch, so that a listener can set a new time and call Run at once.
    _routine = {};
    _onComplete.Dispatch();
}

void LevelTimer::Redraw() {
    constexpr int BlinkFrom = 5;
    // Minutes wrap at an hour: 3725 seconds read "02:05".
    _txtTimer->setText(fmt::format("{:02}:{:02}", _sec / 60 % 60, _sec % 60));
    // From 5 down, odd seconds take the warning colour and even ones the normal colour, so it ends
    // on normal at 0.
    if (_sec <= BlinkFrom) _txtTimer->setColor(_sec % 2 == 1 ? _warningColor : _normalColor);
}

}  // namespace rollcall
