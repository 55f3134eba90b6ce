/*
 * Moves the content along one axis by its local position. OnDrag shifts it at once and adds up the
 * movement. OnLateFrame turns that sum into a velocity while the drag lasts; afterwards it glides
 * on with it, takes in the wheel and pulls the content back inside range().
 */
#include "engine/canvas/widgets/ScrollView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Rates at which a difference dies away, per second.
constexpr float GlideFriction = 3;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 25;

constexpr float GiveBeyondEnds = 0.35f;
constexpr float ViewsPerWheelNotch = 0.15f;
constexpr float RestingSpeed = 5;

}  // namespace

void RectMask::Affect(CanvasState& state) const {
    const Rect own = rectTransform().screenRect();
    const Rect outer = state.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Where two masks do not overlap, the size becomes 0, not negative.
    state.clip = {min, glm::max(glm::min(own.max(), outer.max()) - min, 0.0f)};
}

void ScrollView::Describe(Fields& f) {
    f.required("content", _content)("horizontal", _horizontal);
}

float ScrollView::offset() const {
    return content().transform().localPosition()[axis()];
}

void ScrollView::setOffset(float offset) {
    Vec3 position = content().transform().localPosition();
    position[axis()] = offset;
    content().transform().setLocalPosition(position);
}

ScrollView::Range ScrollView::range() const {
    const Rect view = rectTransform().rect();
    const Rect page = content().rect();
    const float upperEndsMeet = (view.max() - page.max())[axis()];
    const float lowerEndsMeet = (view.min - page.min)[axis()];
    // A page of 300 in a view of 100, both from 0, rests between -200 and 0. One of 60 would give
    // 40 and 0, the wrong way round, so it is pinned at its start: the top, or the left.
    if (upperEndsMeet <= lowerEndsMeet) return {upperEndsMeet, lowerEndsMeet};
    const float start = _horizontal ? lowerEndsMeet : upperEndsMeet;
    return {start, start};
}

float ScrollView::normalizedPosition() const {
    const auto [min, max] = range();
    // The highest offset shows the bottom or left end, hence max comes first: -50 between -200 and
    // 0 is 0.25.
    return Math::InverseLerp(max, min, offset());
}

void ScrollView::setNormalizedPosition(float position) {
    const auto [min, max] = range();
    setOffset(Math::Lerp(max, min, position));
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEventData& pointer) {
    const RectTransform& view = rectTransform();
    const float moved =
        (view.ScreenToLocal(pointer.position) - view.ScreenToLocal(pointer.position - pointer.delta))[axis()];
    const auto [min, max] = range();
    const float wanted = offset() + moved;
    setOffset(wanted < min || wanted > max ? offset() + moved * GiveBeyondEnds : wanted);
    _dragged = true;
    _draggedThisFrame += moved;
}

float ScrollView::TakeWheel() const {
    const Input& input = Service<Input>();
    if (input.scroll() == 0) return 0;
    const SceneObject* hovered = Service<EventSystem>().Raycast(input.mousePosition());
    // The nearest scroll view at or above the hovered object takes the wheel, so one nested in
    // another keeps it to itself.
    if (!hovered || hovered->GetComponentInParent<ScrollView>() != this) return 0;
    return input.scroll() * ViewsPerWheelNotch * rectTransform().size()[axis()] * (_horizontal ? 1.0f : -1.0f);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::unscaledDeltaTime();
    if (seconds <= 0) return;
    // The share that is left after this frame; as an exponential, it dies away equally fast at any
    // frame rate.
    const auto left = [&](float rate) { return std::exp(-rate * seconds); };
    const float dragged = std::exchange(_draggedThisFrame, 0);
    // A drag that ended this frame still counts. Holding still feeds in zeros, so a pause before
    // letting go stops the glide.
    if (_dragged || dragged != 0) _velocity = Math::Lerp(dragged / seconds, _velocity, left(VelocitySmoothing));
    if (_dragged) return;

    const auto [min, max] = range();
    float place = offset() + _velocity * seconds;
    if (const float wheel = TakeWheel(); wheel != 0) place = Math::Clamp(place + wheel, min, max);
    const float inside = Math::Clamp(place, min, max);
    _velocity *= left(place == inside ? GlideFriction : 2 * SpringRate);
    if (std::abs(_velocity) < RestingSpeed) _velocity = 0;
    // At 60 frames a second 0.79 of the overshoot is left, so 50 beyond the end becomes about 40.
    place = Math::Lerp(inside, place, left(SpringRate));
    if (place != offset()) setOffset(place);
}

void ScrollView::OnDisable() {
    // A disabled component is sent no OnEndDrag, so the drag is ended here.
    _dragged = false;
    _velocity = 0;
}

}  // namespace engine
