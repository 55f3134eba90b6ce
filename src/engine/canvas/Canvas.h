#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

// The root of an interface that lies over the whole screen; its world units are screen pixels. While it is disabled
// nothing on it is drawn or hit. One inside another is simply part of the outer one.
// Authored: "sortingOrder"; a higher one lies on top.
class Canvas final : public Component {
public:
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    RectTransform& rectTransform() const { return RectTransform::Of(object()); }
    bool isRoot() const;

    // Takes on the screen's size. Runs every frame.
    void FitScreen();

    void Describe(Fields& f) override;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    int _sortingOrder = 0;
};

// Sets the scale of the canvas on its object. Authored: "scaleMode", "referenceResolution", and "matchWidthOrHeight"
// from 0 (the reference width fills the screen) to 1 (the height does); without it the whole reference area fits.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    friend constexpr std::string_view EnumNames(ScaleMode) { return "ConstantPixelSize ScaleWithScreenSize"; }

    ScaleMode scaleMode() const { return _scaleMode; }
    std::optional<float> matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void setMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    float scaleFactor() const;

    void Describe(Fields& f) override;
    void Verify() override;

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 _referenceResolution{1080, 1920};
    std::optional<float> _matchWidthOrHeight;
};

}  // namespace engine
