#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

class Camera;
class PostProcessVolume;
class Renderer;

// The service that knows what there is to draw. It exists with or without a window; Graphics does the drawing.
class RenderWorld {
public:
    // Draws over the finished world with the classes of render/gl, into a target of that many pixels which has no depth
    // and no anti-aliasing. It sets its own gl::State. It is only ever called when there is a GL context, so make GL
    // objects on its first call.
    using Overlay = std::function<void(IVec2 size, gl::DrawStats& stats)>;
    enum class OverlayOrder { Canvas, Debug };

    // For services, from their constructors: it stays for the rest of the engine's life.
    void AddOverlay(OverlayOrder order, Overlay overlay) { _overlays.emplace(order, std::move(overlay)); }
    const std::multimap<OverlayOrder, Overlay>& overlays() const { return _overlays; }

    // The enabled ones, which list themselves.
    const std::vector<Renderer*>& renderers() const { return _renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::vector<Camera*> cameras;
    std::vector<PostProcessVolume*> volumes;

private:
    std::vector<Renderer*> _renderers;
    std::multimap<OverlayOrder, Overlay> _overlays;
};

}  // namespace engine
