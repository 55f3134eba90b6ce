#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

// Marks a rectangle of the canvas that others are put into.
class CanvasContainer : public engine::Component {
public:
    engine::RectTransform& rectTransform() const { return engine::RectTransform::Of(object()); }
};

// The parent of every window and flying icon; later ones lie on top.
class WindowContainer : public CanvasContainer {};

class PopUpContainer : public CanvasContainer {};

class MainCanvas : public CanvasContainer {
public:
    engine::Canvas* canvas() const { return GetComponent<engine::Canvas>(); }
};

}  // namespace rollcall
