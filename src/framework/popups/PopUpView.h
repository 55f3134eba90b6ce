#pragma once

#include "engine/canvas/Text.h"
#include "framework/popups/WorldSpaceToCanvasSpace.h"
#include "signals/TheSignal.h"

namespace rollcall {

// A short-lived mark over a point of the world. Its object has a CanvasGroup and a WorldSpaceToCanvasSpace.
class PopUpView : public engine::Component {
public:
    WorldSpaceToCanvasSpace* worldSpace() const { return GetComponent<WorldSpaceToCanvasSpace>(); }

    // Fades in, rises by `endValue` canvas units, fades out and fires onComplete.
    virtual void AnimateVar1(float endValue);

    TheSignal<> onComplete;
};

// A pop-up that says a word or a number.
class TextPopUpView : public PopUpView {
public:
    void Describe(engine::Fields& f) override;

    engine::Text* text() const { return _text; }

private:
    engine::Text* _text = nullptr;
};

}  // namespace rollcall
