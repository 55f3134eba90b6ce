#pragma once

#include "engine/core/Math.h"
#include "engine/render/internal/gl/Geometry.h"
#include "engine/render/internal/gl/Program.h"

namespace engine::gl {

// Fills in a texture's smaller levels, each from the one above it. The driver's own way builds a shader of its own
// the first time, and that alone held up a frame for a tenth of a second; this one is compiled with the rest of ours.
class Mipmaps {
public:
    Mipmaps();

    // Of the texture bound to the active unit, whose largest level has that size and is in RGBA, or in red alone if
    // `alphaOnly`. Storage for the smaller levels is made unless `hasStorage`. Whatever the caller had bound, enabled
    // or in use is left so.
    void Make(IVec2 size, bool hasStorage, bool alphaOnly = false) const;

private:
    Program _program;
    Geometry _quad{Attribute::Float2};
};

}  // namespace engine::gl
