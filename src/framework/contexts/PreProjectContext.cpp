/*
 * Creates the one context that fills the root container, from a template if there is one and
 * otherwise as a bare object, and runs its installation once. instance() makes and remembers it;
 * initializeRoutine then decides whether Initialize runs at once, waits for the project context's
 * pre-install step or is left to the caller. The pointer and the event signals live in a shared
 * service, so listeners can subscribe through events() before the context exists.
 */
#include "framework/contexts/PreProjectContext.h"

#include <utility>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {
namespace {

struct Root {
    PreProjectContext* context = nullptr;
    PreProjectContext::Events events;
};

constexpr const char* TemplatePath = "PreProjectContext";
// Tried only if nothing is found under the first path.
constexpr const char* FallbackPath = "PreProjectCompositionRoot";

// The file of that name, or the one template in the folder of that name.
const engine::SceneObject* FindTemplate(const char* path) {
    std::vector<engine::SceneObject*> found = engine::Content::LoadFolder<engine::SceneObject>(path);
    // The file counts along with the folder's contents, so one of each makes two and is an error.
    if (auto* file = engine::Content::Find<engine::SceneObject>(path)) found.push_back(file);
    if (found.size() > 1)
        throw engine::FatalError(fmt::format("Found multiple project context prefabs at resource path '{}'", path));
    return found.empty() ? nullptr : found.front();
}

PreProjectContext& MakeContext() {
    // Refuses to make a second context if one already sits in a loaded scene, even on an inactive
    // object.
    for (const engine::Scene* scene : engine::Scenes::loaded()) {
        if (scene->FindComponent<PreProjectContext>(engine::Inactive::Include))
            throw engine::FatalError("Tried to create multiple instances of PreProjectContext!");
    }
    // While this scope lasts, new objects go into the app's scene, so the context does not end
    // with the scene that asked for it.
    const engine::Scenes::Within scope(engine::Scenes::app());
    const engine::SceneObject* original = FindTemplate(TemplatePath);
    if (!original) original = FindTemplate(FallbackPath);
    if (!original) return *engine::SceneObject::Create(TemplatePath)->AddComponent<PreProjectContext>();
    const auto* context = original->GetComponent<PreProjectContext>();
    if (!context)
        throw engine::FatalError(
            fmt::format("Could not find PreProjectContext component on prefab 'Resources/{}.prefab'", TemplatePath));
    // Its components may ask for the instance as they wake.
    return *engine::Instantiate(*context, nullptr, [](engine::SceneObject& copy) {
        // With the pointer set this early, a nested instance() call returns this copy instead of
        // entering MakeContext again.
        engine::Service<Root>().context = copy.GetComponent<PreProjectContext>();
    });
}

}  // namespace

PreProjectContext& PreProjectContext::instance() {
    Root& root = engine::Service<Root>();
    if (root.context) return *root.context;
    PreProjectContext& made = MakeContext();
    // The object built without a template has not been recorded until now. This has to precede
    // Initialize, so that an installer calling instance() gets this context back.
    root.context = &made;
    if (made.initializeRoutine == InitializeRoutine::OnInstantiate) made.Initialize();
    // Manual matches neither test, so the context is returned without being initialised.
    if (made.initializeRoutine == InitializeRoutine::OnProjectPreInstall)
        engine::ProjectContext::OnPreInstall([&made] { made.Initialize(); });
    return made;
}

bool PreProjectContext::HasInstance() {
    return engine::Service<Root>().context != nullptr;
}

PreProjectContext::Events& PreProjectContext::events() {
    return engine::Service<Root>().events;
}

void PreProjectContext::InitializeOnLoad() {
    if (GameCoreSettings::def()->core.initializeOnLoadPreProjectContext) instance();
}

void PreProjectContext::Describe(engine::Fields& f) {
    f("initializeRoutine", initializeRoutine);
}

void PreProjectContext::Initialize() {
    // The flag goes up before the work starts, so a second call, even one made by a listener or
    // installer further down, returns at once.
    if (std::exchange(_initialized, true)) return;
    events().PreInstall.Dispatch();
    // The bindings have to be in the container before Resolve works on them, and listeners to
    // PostInstall and PreResolve run between the two.
    Install(engine::Container::Root(), {&object()});
    events().PostInstall.Dispatch();
    events().PreResolve.Dispatch();
    Resolve();
    events().PostResolve.Dispatch();
}

}  // namespace rollcall
