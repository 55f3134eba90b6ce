#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween MoveAnchored(RectTransform& target, Vec2 to, float seconds);

}  // namespace Tweens
}  // namespace engine
