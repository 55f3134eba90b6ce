/*
 * Declares the store of scenes and two queues of pending work, one for loads and one for unloads,
 * kept apart from the scenes already loaded.
 */
#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

// The state behind Scenes: owns the loaded scenes and carries out loads and unloads between frames.
class SceneDirector {
public:
    SceneDirector();

    std::shared_ptr<SceneLoad> RequestLoad(std::string name, LoadMode mode);
    // Only queues the scene, as a Ref; nothing is ended during this call.
    void RequestUnload(Scene& scene) { _unloads.emplace_back(&scene); }
    void Activate(const std::string& name, LoadMode mode);
    Scene& Create(std::string name);
    void UnloadEverything();

    // Held outside the loaded list, so a walk over that list does not meet it.
    std::unique_ptr<Scene> app = std::make_unique<Scene>("App");
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    Scene* within = nullptr;

private:
    struct Request {
        std::string name;
        LoadMode mode;
        std::int64_t frame;
        std::shared_ptr<SceneLoad> load;
    };

    void Update();
    void Advance(const Request& request);
    void Unload(Scene& scene);
    static void End(Scene& scene);

    std::vector<Request> _loads;
    std::vector<Ref<Scene>> _unloads;
};

}  // namespace engine
