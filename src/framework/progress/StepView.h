#pragma once

#include "engine/canvas/Image.h"

namespace rollcall {

// One step of a step display.
class StepView : public engine::Component {
public:
    virtual void SetNotSelected(bool animate) = 0;
    virtual void SetSelected(bool animate) = 0;
    virtual void SetPassed(bool animate) = 0;
    virtual void SetConnectedToNext(bool value) = 0;
};

// Has one mark for the current step and another for those behind it.
class SimpleStepView : public StepView {
public:
    void Describe(engine::Fields& f) override;

    void SetNotSelected(bool) override { Mark(nullptr); }
    void SetSelected(bool) override { Mark(_imgSelected); }
    void SetPassed(bool) override { Mark(_imgPassed); }
    void SetConnectedToNext(bool) override {}

private:
    void Mark(const engine::Image* shown) {
        for (engine::Image* mark : {_imgSelected, _imgPassed}) mark->object().SetActive(mark == shown);
    }

    engine::Image* _imgSelected = nullptr;
    engine::Image* _imgPassed = nullptr;
};

// Lights up once it has been passed.
class SimpleOnOffStepView : public StepView {
public:
    void Describe(engine::Fields& f) override;

    void SetNotSelected(bool) override { Light(false); }
    void SetSelected(bool) override { Light(false); }
    void SetPassed(bool) override { Light(true); }
    void SetConnectedToNext(bool) override {}

private:
    void Light(bool on) {
        _imgOn->object().SetActive(on);
        _imgOff->object().SetActive(!on);
    }

    engine::Image* _imgOn = nullptr;
    engine::Image* _imgOff = nullptr;
};

}  // namespace rollcall
