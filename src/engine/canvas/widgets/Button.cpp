/*
 * Keeps a button's pressed look in _depth, which an accepted press sets to 1 and OnFrame brings
 * back to 0 after release; Affect turns it into scale and tint without touching the transform.
 */
#include "engine/canvas/widgets/Button.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float SecondsToRise = 0.1f;
constexpr Color PressedTint{0.88f, 0.88f, 0.9f, 1};
constexpr float DisabledSaturation = 0.1f;

}  // namespace

void Button::Describe(Fields& f) {
    f("interactable", _interactable)("onClick", onClick);
    f("pressedScale", _pressedScale)("greyWhenDisabled", _greyWhenDisabled);
}

bool Button::acceptsClicks() const {
    if (!_interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own object and goes up to the root; a disabled group is passed over.
    for (const Transform* at = &transform(); at; at = at->parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    _held = acceptsClicks();
    if (_held) _depth = 1;
}

void Button::OnPointerUp(const PointerEventData&) {
    _held = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (acceptsClicks()) onClick.Invoke();
}

void Button::OnFrame() {
    // At 0.02 seconds a frame it falls by 0.2, so about five frames lift it.
    if (!_held && _depth > 0) _depth = std::max(_depth - Time::unscaledDeltaTime() / SecondsToRise, 0.0f);
}

void Button::OnDisable() {
    _held = false;
    _depth = 0;
}

void Button::Affect(CanvasState& state) const {
    if (!_interactable && _greyWhenDisabled) state.saturation = DisabledSaturation;
    if (_depth == 0) return;
    const float scale = Math::Lerp(1.0f, _pressedScale, _depth);
    // Keeps the centre in place: at 200, with a zoom of 1 and a scale of 0.93, it would land on
    // 186, so 14 is added. This needs the zoom from before the next line.
    state.shift += rectTransform().screenRect().center() * (1 - scale) * state.zoom;
    state.zoom *= scale;
    state.tint = state.tint * Math::Lerp(Color::White(), PressedTint, _depth);
}

}  // namespace engine
