/*
 * Keeps the list of renderers, each knowing its own slot, so that removal needs no search.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderWorld::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

// The last renderer fills the gap, so order is not kept.
void RenderWorld::Remove(Renderer& renderer) {
    if (renderer._slot >= _renderers.size() || _renderers[renderer._slot] != &renderer) return;
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

}  // namespace engine
