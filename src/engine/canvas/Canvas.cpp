/*
 * Fits root canvases to the screen and works out their scale. FitScreen divides the screen size by
 * the scale for the rect and puts the scale on the transform, so the two together cover the screen
 * in pixels. An inner canvas is not fitted, and takes its scale from the outermost.
 */
#include "engine/canvas/Canvas.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// The search starts at the parent, so that a canvas does not find itself.
Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& f) {
    f("sortingOrder", _sortingOrder);
}

bool Canvas::isRoot() const {
    return !CanvasAbove(*this);
}

float Canvas::scaleFactor() const {
    if (const Canvas* outer = CanvasAbove(*this)) return outer->scaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1;
}

void Canvas::FitScreen() {
    if (!isRoot()) return;
    const Vec2 screen = Screen::size();
    const Vec3 scale(scaleFactor());
    const Vec3 centre(screen * 0.5f, 0);
    rectTransform().Drive(screen / scale.x);
    // Written on a change only, as this runs every frame.
    if (transform().localScale() != scale) transform().setLocalScale(scale);
    if (transform().position() != centre) transform().setPosition(centre);
}

void Canvas::OnEnable() {
    Service<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Service<CanvasSystem>().Remove(*this);
}

float CanvasScaler::scaleFactor() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return 1;
    // A size of 0 counts as 1 pixel, which keeps the ratios above 0 for the division below.
    const Vec2 ratio = Vec2(glm::max(Screen::size(), 1)) / _referenceResolution;
    if (!_matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // Blends the ratios by powers, x^(1-m) * y^m: 1 and 4 with a match of 0.5 give 2.
    return ratio.x * std::pow(ratio.y / ratio.x, *_matchWidthOrHeight);
}

void CanvasScaler::Describe(Fields& f) {
    f("scaleMode", _scaleMode)("referenceResolution", _referenceResolution)("matchWidthOrHeight", _matchWidthOrHeight);
}

void CanvasScaler::Verify() {
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        throw ContentError("referenceResolution must be above 0");
    }
}

}  // namespace engine
