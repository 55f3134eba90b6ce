#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"

namespace engine {

// A sprite, or without one a plain rectangle, tinted by its colour. A sprite with borders is drawn sliced; any other
// keeps its proportions. Authored, beside a Graphic's fields:
//   "sprite", "stretch" (give up the proportions), "borderScale" (of a sliced sprite's corners),
//   "fill" (the way in which it fills up), "fillAmount"
class Image final : public Graphic {
public:
    // The radial ones start at the top.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };
    friend constexpr std::string_view EnumNames(Fill) {
        return "LeftToRight RightToLeft BottomToTop TopToBottom Clockwise Anticlockwise";
    }

    Sprite* sprite() const { return _sprite; }
    void setSprite(Sprite* sprite) { _sprite = sprite; }
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }

    void Draw(Painter& painter) override;
    void Describe(Fields& f) override;

private:
    Sprite* _sprite = nullptr;
    bool _stretch = false;
    float _borderScale = 1;
    Fill _fill = Fill::LeftToRight;
    float _fillAmount = 1;

    const Sprite* _bordersOf = nullptr;
    std::optional<Margins> _borders;
};

}  // namespace engine
