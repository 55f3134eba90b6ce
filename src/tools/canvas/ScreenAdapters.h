#pragma once

#include "engine/canvas/RectTransform.h"

namespace rollcall {

// Makes its canvas scale more by height the wider the screen is. Each ratio is a width and a height.
class CanvasScalerAdaptByScreenRatio : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    void Adapt();

private:
    void OnStart() override { Adapt(); }

    engine::Vec2 _lowerRatio{2, 3};
    engine::Vec2 _upperRatio{1, 1};
    float _lowerRemap = 0.25f;
    float _upperRemap = 0.75f;
};

// Fits a panel to the screen's safe area, and an image to the strip above it.
class ScreenSafeAreaCanvasAdapter : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::RectTransform* unsafeAreaFillingOutImage = nullptr;
    engine::RectTransform* safePanel = nullptr;

private:
    void OnStart() override;
};

}  // namespace rollcall
