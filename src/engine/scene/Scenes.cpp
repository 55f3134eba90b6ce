/*
 * Loads, switches and unloads scenes. Load and Unload only queue requests, which Update carries
 * out when the SceneLoads step runs, unloads before loads; Create and Boot act at once. New roots
 * go to the scene that current() names, which a Within overrides while code runs on behalf of a
 * given scene. The app's scene is kept apart from the loaded list and ends last.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/SceneDirector.h"

namespace engine {
namespace {

constexpr float ReadyToActivate = 0.9f;

// What the scenes that went before freed lies scattered through the C library's heaps, which keep such pages unless
// they are asked to give back those that hold nothing.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

const SceneObject& SceneTemplate(const std::string& name) {
    try {
        return Content::Load<SceneObject>("Scenes/" + name);
    } catch (const ContentError& error) {
        throw FatalError(fmt::format("The scene {} cannot be loaded: {}", name, error.what()));
    }
}

}  // namespace

SceneDirector::SceneDirector() {
    Engine::Current().On(Step::SceneLoads, [this] { Update(); });
}

std::shared_ptr<SceneLoad> SceneDirector::RequestLoad(std::string name, LoadMode mode) {
    // The caller and the queued request share one SceneLoad, so the caller can read the progress
    // and hold back activation.
    return _loads.emplace_back(Request{std::move(name), mode, Time::frameCount(), std::make_shared<SceneLoad>()}).load;
}

void SceneDirector::Update() {
    // The queue is emptied before the loop, so an unload that a hook requests meanwhile waits for
    // the next update instead of changing the list being walked.
    for (const Ref<Scene>& scene : std::exchange(_unloads, {})) {
        if (scene && scene.get() != app.get()) Unload(*scene);
    }
    for (Request& request : std::exchange(_loads, {})) {
        // A request made in this very frame is kept for a later one, and one for which Guarded
        // returns false is dropped.
        const bool sound = request.frame == Time::frameCount() || Guarded([&] { Advance(request); });
        if (sound && !request.load->isDone) _loads.push_back(std::move(request));
    }
}

void SceneDirector::Advance(const Request& request) {
    SceneTemplate(request.name);
    request.load->progress = ReadyToActivate;
    // The request stays queued with isDone false and comes back here each update until activation
    // is allowed.
    if (!request.load->allowActivation) return;
    Activate(request.name, request.mode);
    request.load->progress = 1;
    request.load->isDone = true;
}

void SceneDirector::Activate(const std::string& name, LoadMode mode) {
    // The template is fetched before any scene is unloaded, so a failed load throws while the old
    // scenes still stand. With A and B loaded, a single load then unloads B, then A, which leaves
    // no active scene, and so Create makes the new one active.
    const SceneObject& content = SceneTemplate(name);
    while (mode == LoadMode::Single && !loaded.empty()) Unload(*loaded.back());
    const Scenes::Within scope(Create(name));
    Instantiate(content);
    GiveBackFreedMemory();
}

Scene& SceneDirector::Create(std::string name) {
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!active) active = &scene;
    return scene;
}

void SceneDirector::End(Scene& scene) {
    // Whatever the last hooks make or schedule ends with the scene as well.
    const Scenes::Within scope(scene);
    scene._unloading = true;
    Lifecycle& lifecycle = Service<Lifecycle>();
    // Hooks may create further objects, so the search is repeated until nothing in the scene is
    // alive.
    for (;;) {
        std::vector<SceneObject*> trees;
        for (const auto& object : scene._objects) {
            // A tree starts at a living object whose parent is missing or destroyed.
            if (IsAlive(object.get()) && !IsAlive(object->transform().parent())) trees.push_back(object.get());
        }
        if (trees.empty()) break;
        lifecycle.End(trees);
    }
    for (const auto& cancel : Engine::Current()._sceneEndSteps) Guarded([&] { cancel(scene); });
    lifecycle.ForgetDestroyed();
}

void SceneDirector::Unload(Scene& scene) {
    End(scene);
    const auto entry = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // The scene leaves the list before it is freed, so a destructor that asks for the loaded
    // scenes does not get this one.
    std::unique_ptr<Scene> ended = std::move(*entry);
    loaded.erase(entry);
    ended.reset();
    if (!active && !loaded.empty()) active = loaded.back().get();
}

void SceneDirector::UnloadEverything() {
    while (!loaded.empty()) Unload(*loaded.back());
    End(*app);
    // An empty one stands in, for destructors that ask for the app's scene.
    std::exchange(app, std::make_unique<Scene>("App")).reset();
}

namespace Scenes {

void Boot(const std::vector<std::function<void()>>& startUpHooks, const std::string& firstScene) {
    try {
        for (const auto& hook : startUpHooks) {
            const Within scope(app());
            hook();
        }
        Service<SceneDirector>().Activate(firstScene, LoadMode::Single);
    } catch (const std::exception& error) {
        Application::Fail(error.what());
    }
}

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
    return Service<SceneDirector>().RequestLoad(std::move(name), mode);
}

void Unload(Scene& scene) {
    Service<SceneDirector>().RequestUnload(scene);
}

Scene& Create(std::string name) {
    return Service<SceneDirector>().Create(std::move(name));
}

Scene* Find(std::string_view name) {
    // The list runs from the oldest on, so among equal names the oldest scene wins.
    for (Scene* scene : loaded()) {
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

std::vector<Scene*> loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Service<SceneDirector>().loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene& app() {
    return *Service<SceneDirector>().app;
}

Scene& current() {
    const SceneDirector& director = Service<SceneDirector>();
    if (director.within) return *director.within;
    return director.loaded.empty() ? *director.app : *director.loaded.back();
}

Scene& active() {
    Scene* scene = Service<SceneDirector>().active.get();
    return scene ? *scene : app();
}

void SetActive(Scene& scene) {
    Service<SceneDirector>().active = &scene;
}

// Scopes nest: with one for A and then one for B, ending B's makes A current again, and ending A's
// restores what was there before.
Within::Within(Scene& scene) : _outer(std::exchange(Service<SceneDirector>().within, &scene)) {}

Within::~Within() {
    Service<SceneDirector>().within = _outer;
}

}  // namespace Scenes
}  // namespace engine
