#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Any picture serves as a sprite. An SVG one is drawn afresh at the size it is shown at; if its root says
// data-slice="left top right bottom" (or one number for all), those borders keep their size when it is stretched.
using Sprite = Texture;

}  // namespace engine
