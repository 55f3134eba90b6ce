#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/Text.h"
#include "framework/progress/StepView.h"

namespace rollcall {

// One level on the season strip: its number, a check once it is passed, or the prize that it brings.
class GCSeasonsStepView : public StepView {
public:
    void Describe(engine::Fields& f) override;

    // An empty text is hidden.
    void SetText(std::string text);
    // The trophy wins over the gift.
    void SetSpecial(bool gift, bool trophy);
    void SetNotSelected(bool) override { SetState(false, false); }
    void SetSelected(bool) override { SetState(true, false); }
    void SetPassed(bool) override { SetState(false, true); }
    void SetConnectedToNext(bool value) override { _connector->SetActive(value); }

private:
    void SetState(bool selected, bool passed);

    engine::LayoutElement* _layoutElement = nullptr;
    engine::SceneObject* _connector = nullptr;
    engine::Text* _text = nullptr;
    engine::Graphic* _selected = nullptr;
    engine::Graphic* _passed = nullptr;
    engine::Image* _imgCheck = nullptr;
    engine::Image* _imgTrophy = nullptr;
    engine::Image* _imgGift = nullptr;
    engine::Vec2 _sizeNormal{};
    engine::Vec2 _sizeSpecial{};
};

}  // namespace rollcall
