#pragma once

#include "engine/scene/Scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A scene load under way. Progress waits at 0.9 until activation is allowed.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
    bool allowActivation = true;
};

// A scene called X is an instance of the template Scenes/X. One that fails to load ends the app.
namespace Scenes {

// Runs the start-up hooks in the app's scope, then loads the first scene at once. A failure ends the app.
void Boot(const std::vector<std::function<void()>>& startUpHooks, const std::string& firstScene);

// Completes in a later frame. A single load first unloads every other scene and makes the new one active.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
// Takes effect at the start of the next frame.
void Unload(Scene& scene);
// An empty scene, loaded additively at once.
Scene& Create(std::string name);

Scene* Find(std::string_view name);
// Oldest first, without the app's.
std::vector<Scene*> loaded();

// The scene that lasts as long as the engine.
Scene& app();
// Where objects without a parent and work without a target go: the newest loaded scene (the game scene, once there
// is one), or the app's while there is none, unless a Within says otherwise.
Scene& current();
// The scene whose sky and fog are shown.
Scene& active();
void SetActive(Scene& scene);

// Makes a scene the current one for as long as it is on the stack.
class Within {
public:
    explicit Within(Scene& scene);
    ~Within();
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;

private:
    Scene* _outer;
};

}  // namespace Scenes
}  // namespace engine
