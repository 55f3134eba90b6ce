#include "tools/canvas/ScreenAdapters.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace rollcall {

using engine::CanvasScaler;
using engine::Vec2;

void CanvasScalerAdaptByScreenRatio::Describe(engine::Fields& f) {
    f("_lowerRatio", _lowerRatio)("_upperRatio", _upperRatio)("_lowerRemap", _lowerRemap)("_upperRemap", _upperRemap);
}

void CanvasScalerAdaptByScreenRatio::Verify() {
    if (!GetComponent<CanvasScaler>()) throw engine::ContentError("needs a CanvasScaler on its object");
}

void CanvasScalerAdaptByScreenRatio::Adapt() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler->scaleMode() != CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        engine::Log::Warning("UI Scale Mode is not set as ScaleWithScreenSize. Can't adjust matchWidthOrHeight.");
        return;
    }
    scaler->setMatchWidthOrHeight(engine::Math::Remap(engine::Screen::aspect(), _lowerRatio.x / _lowerRatio.y,
                                                      _upperRatio.x / _upperRatio.y, _lowerRemap, _upperRemap));
}

void ScreenSafeAreaCanvasAdapter::Describe(engine::Fields& f) {
    f.required("unsafeAreaFillingOutImage", unsafeAreaFillingOutImage).required("safePanel", safePanel);
}

void ScreenSafeAreaCanvasAdapter::OnStart() {
    const Vec2 screen(engine::Screen::size());
    const Vec2 min = engine::Screen::safeArea().min / screen;
    const Vec2 max = engine::Screen::safeArea().max() / screen;
    safePanel->setAnchorMin(min);
    safePanel->setAnchorMax(max);
    unsafeAreaFillingOutImage->setAnchorMin({min.x, max.y});
    unsafeAreaFillingOutImage->setAnchorMax({1, 1});
}

}  // namespace rollcall
