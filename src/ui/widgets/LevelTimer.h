#pragma once

#include "engine/canvas/Text.h"
#include "engine/streams/Routine.h"
#include "signals/TheSignal.h"

namespace rollcall {

// Counts whole seconds of game time down to 0.
class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;

    virtual int sec() const = 0;
    virtual void setSec(int sec) = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual TheSignal<>& onComplete() = 0;
};

// A timer that reads "mm:ss" and blinks through its last seconds.
class LevelTimer : public engine::Component, public ILevelTimer {
public:
    void Describe(engine::Fields& f) override;

    int sec() const override { return _sec; }
    void setSec(int sec) override;
    void Run() override;
    void Stop() override;
    TheSignal<>& onComplete() override { return _onComplete; }

private:
    engine::Routine CountDown();
    void Redraw();

    engine::Text* _txtTimer = nullptr;
    engine::Color _normalColor;
    engine::Color _warningColor;
    int _sec = 0;
    TheSignal<> _onComplete;
    engine::RoutineHandle _routine;
};

}  // namespace rollcall
