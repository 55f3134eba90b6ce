#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/passes/BlobShadows.h"
#include "engine/render/passes/SurfaceShader.h"

namespace engine {

class Renderer;

// Draws renderers into the current target: solid things, shadows, custom batches, then see-through things.
class WorldPass {
public:
    void Draw(const View& view, std::span<Renderer* const> renderers, gl::DrawStats& stats);
    // Draws a triangle with one kind of material, from 0 to WarmUpPieces - 1.
    static constexpr int WarmUpPieces = 4;
    void WarmUp(const View& view, int piece);

private:
    enum class Layer { Solid, SeeThrough };

    void DrawItems(std::span<const DrawItem> items, Layer layer, gl::DrawStats& stats);
    void DrawAllTriangles(Layer layer, gl::DrawStats& stats);
    void DrawTriangles(const MeshData& triangles, const Material& material, gl::DrawStats& stats);
    static void ApplyState(const Material& material, Layer layer, bool mirrored);

    DrawList _list;
    SurfaceShader _shader;
    BlobShadows _shadows;
    gl::Geometry _triangles = SurfaceShader::MakeGeometry();
    std::vector<SurfaceShader::Instance> _instances;
};

}  // namespace engine
