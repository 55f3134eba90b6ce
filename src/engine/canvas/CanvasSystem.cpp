/*
 * Lays out the canvases each frame and walks their elements in drawing order. LayOut fits the
 * canvases to the screen before it arranges the layouts, from the outside in. Walk goes down from
 * each root canvas and hands on a state that elements change for all below them.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/Engine.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/internal/draw/CanvasPass.h"
#include "engine/canvas/internal/draw/WorldTextBatch.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// `elements` is scratch space, shared by the whole walk.
void WalkTree(const SceneObject& object, CanvasState state, std::vector<CanvasElement*>& elements,
              const CanvasSystem::Visitor& visit) {
    if (!object.activeSelf()) return;
    elements.clear();
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) {
            // A disabled canvas hides all below it; any other disabled component is just passed
            // over.
            if (component->alive() && CastTo<Canvas>(component.get())) return;
        } else if (auto* element = CastTo<CanvasElement>(component.get())) {
            elements.push_back(element);
        }
    }
    // All effects come before the first visit, so a group also acts on elements that stand before
    // it on the same object.
    for (const CanvasElement* element : elements) element->Affect(state);
    for (CanvasElement* element : elements) visit(*element, state);
    // Each child gets its own copy of the state, so siblings do not affect each other. The scratch
    // list is no longer needed here, and the child may clear it.
    for (const Transform* child : object.transform().children()) WalkTree(child->object(), state, elements, visit);
}

int DepthOf(const LayoutGroup* layout) {
    int depth = 0;
    for (const Transform* at = layout->transform().parent(); at; at = at->parent()) ++depth;
    return depth;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Service<EventSystem>();
    Engine::Current().On(Step::CanvasLayout, [this] { LayOut(); });
    Service<RenderWorld>().AddOverlay(RenderWorld::OverlayOrder::Canvas, [](IVec2 size, gl::DrawStats& stats) {
        Service<CanvasPass>().Draw(size, stats);
    });
    // Lettering in the world has a shader of its own, which would otherwise be readied at the first sign in play.
    Service<RenderWorld>().AddSample([layout = std::optional<TextLayout>()](DrawList& list) mutable {
        // Made at the first call and kept in the lambda, since the batch is given a pointer to it.
        if (!layout) layout = TextLayout::Of(Service<Font>(), "0", 0.5f);
        list.Batch<WorldTextBatch>().Add({&*layout, Mat4(1), Color::White(), Color::White(), 0});
    });
}

void CanvasSystem::Prepare() {
    LayOut();
    Service<CanvasPass>().Prepare();
}

void CanvasSystem::LayOut() {
    for (Canvas* canvas : _canvases) canvas->FitScreen();
    // Outer layouts size the inner ones.
    if (!std::ranges::is_sorted(_layouts, {}, DepthOf)) std::ranges::stable_sort(_layouts, {}, DepthOf);
    for (LayoutGroup* layout : _layouts) layout->Arrange();
}

void CanvasSystem::Walk(const Visitor& visit) const {
    // A copy, so that sorting leaves the order of enabling alone, which decides between equal
    // sorting orders.
    std::vector<Canvas*> canvases = _canvases;
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    std::vector<CanvasElement*> elements;
    for (const Canvas* canvas : canvases) {
        // An inner canvas is reached through its root's tree, and would otherwise be visited
        // twice.
        if (canvas->isRoot()) WalkTree(canvas->object(), {}, elements, visit);
    }
}

}  // namespace engine
