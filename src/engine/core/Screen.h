#pragma once

#include "engine/core/Math.h"

// The surface the game is shown on, in pixels from the bottom left. It has a size even when there is no window.
namespace engine::Screen {

IVec2 size();
int width();
int height();
float aspect();
Rect safeArea();

// Also makes the whole screen the safe area.
void setSize(IVec2 size);
void setSafeArea(Rect area);

}  // namespace engine::Screen
