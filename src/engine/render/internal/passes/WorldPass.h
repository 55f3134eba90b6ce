#pragma once

#include <span>

#include "engine/render/RenderWorld.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/passes/BlobShadows.h"
#include "engine/render/internal/passes/SurfaceShader.h"

namespace engine {

class Renderer;

// Draws renderers into the current target: solid things, shadows, custom batches, then see-through things.
class WorldPass {
public:
    // Marking edges leaves the stencil marked, for the edge smoothing, where the edges of meshes and the outlines that
    // renderers add show.
    void Draw(const View& view, std::span<Renderer* const> renderers, gl::DrawStats& stats, bool markEdges = false);
    // Readies one of the shaders, from 0 to WarmUpPieces - 1: the edge marker, then a triangle with each kind of
    // material, then the world batches with what the samples add.
    static constexpr int WarmUpPieces = 8;
    void WarmUp(const View& view, int piece, std::span<const RenderWorld::Sample> samples);

private:
    enum class Layer { Solid, SeeThrough };

    void DrawItems(std::span<const DrawItem> items, Layer layer, gl::DrawStats& stats);
    // Into the stencil, where the meshes drawn have edges and the outlines added lie, unless something hides them.
    void MarkEdges();
    void DrawAllTriangles(Layer layer, gl::DrawStats& stats);
    void DrawTriangles(const MeshData& triangles, const Material& material, gl::DrawStats& stats);
    static void ApplyState(const Material& material, Layer layer, bool mirrored);

    DrawList _list;
    SurfaceShader _shader;
    BlobShadows _shadows;
    gl::Geometry _triangles = SurfaceShader::MakeGeometry();
    gl::Geometry _outlineGeometry = SurfaceShader::MakeGeometry();
    std::vector<SurfaceShader::Instance> _instances;
    std::vector<const DrawItem*> _marked;
};

}  // namespace engine
