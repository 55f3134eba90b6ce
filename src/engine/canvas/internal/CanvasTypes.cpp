/*
 * Adds the canvas component types to the TypeRegistry it is handed, grouped as placement and
 * canvases, things that are drawn, layouts, then input and widgets. It keeps no state of its own,
 * and a type left out of these lists is not added here.
 */
#include "engine/canvas/internal/CanvasTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GradientEffect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Text3D.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Slider.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup>();
    types.Add<Image, GradientEffect, Text, Text3D>();
    types.Add<LayoutElement, RowLayout, ColumnLayout, GridLayout>();
    types.Add<EventTrigger, Button, Slider, RectMask, ScrollView>();
}

}  // namespace engine
