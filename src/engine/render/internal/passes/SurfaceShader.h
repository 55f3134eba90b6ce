#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/View.h"
#include "engine/render/internal/gl/Geometry.h"
#include "engine/render/internal/gl/Program.h"

namespace engine {

// Lights, textures and fogs instances of a mesh.
class SurfaceShader {
public:
    struct Instance {
        static Instance Of(const Mat4& matrix, Color color);

        std::array<Vec4, 3> rows;
        Color32 color;
    };

    // Laid out for Vertex and Instance.
    static gl::Geometry MakeGeometry();

    SurfaceShader();

    void Begin(const View& view) const;
    // For the draws that follow. Without a mesh, they are of triangles that are in world space already.
    void Use(const Material& material, const Mesh* mesh) const;
    // For drawing the edges of a mesh's instances, where the edge smoothing is to look; without a mesh, lines that are
    // in world space already.
    void UseMarker(const Mesh* mesh) const;

private:
    gl::Program _plain;
    // Without the highlight and rim, which a surface without gloss lacks, for less work per pixel.
    gl::Program _matte;
    gl::Program _textured;
    gl::Program _marker;
};

}  // namespace engine
