#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

// Fades, disables or lets pointers through all that is on and below its object. Alpha 0 alone still stops pointers.
// Authored: "alpha", "interactable", "blocksRaycasts".
class CanvasGroup final : public CanvasElement {
public:
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    void Affect(CanvasState& state) const override {
        state.tint.a *= _alpha;
        state.blocksRaycasts &= _blocksRaycasts;
    }
    void Describe(Fields& f) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
