/*
 * Registers the soft currency displays, the flying icon parts and the world-to-canvas component
 * with the type registry.
 */
#include "ui/currency/CurrencyTypes.h"

#include "ui/currency/SoftCurrencyViews.h"
#include "ui/currency/WorldSpaceToCanvasSpace.h"

namespace rollcall {

void RegisterCurrencyTypes(engine::TypeRegistry& types) {
    types.Add<SoftCurrencyDisplay, SoftCurrencyFlyIconView, FlyingBunchIconsAnimationArea, WorldSpaceToCanvasSpace>();
}

}  // namespace rollcall
