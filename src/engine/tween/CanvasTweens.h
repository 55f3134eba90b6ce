/*
 * Declares tweens for canvas components, with the target classes only forward-declared: references
 * need no more, so including this header does not pull in the canvas headers.
 */
#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Tint(Graphic& target, Color to, float seconds);
Tween Fill(Image& target, float amount, float seconds);
Tween MoveAnchored(RectTransform& target, Vec2 to, float seconds);
Tween Resize(RectTransform& target, Vec2 to, float seconds);

}  // namespace Tweens
}  // namespace engine
