#include "view/Check.h"

#include <cmath>

#include <fmt/core.h>

#include "app/App.h"
#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/GCStr.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/player/PlayerView.h"
#include "playtest/ScratchDir.h"

namespace rollcall::view {
namespace {

bool IsWorkingTrigger(const engine::Collider* collider) {
    if (!collider || !collider->enabled() || !collider->isTrigger()) return false;
    for (const engine::Transform* at = &collider->transform(); at; at = at->parent()) {
        if (!at->object().activeSelf()) return false;
    }
    return true;
}

void Require(bool present, std::string_view what) {
    if (!present) throw engine::ContentError(fmt::format("a level needs {}", what));
}

// Past this the side walls and the abyss of the level's template end, and the player would be over a minute and a half
// on the way.
constexpr float FarthestFinish = 800;

void CheckFinish(const engine::SceneObject& level, const FinishLine& finish) {
    const auto* player = level.GetComponentInChildren<PlayerView>(engine::Inactive::Include);
    const float start = player ? player->transform().position().z : 0;
    const float ahead = finish.transform().position().z - start;
    // Written so that a distance that is no number fails too.
    if (ahead > 0 && ahead <= FarthestFinish) return;
    throw engine::ContentError(
        fmt::format("{}: the finish is {} units {} the start; it must be ahead of it, and at "
                    "most {} ahead",
                    finish.object().path(), std::abs(ahead), ahead > 0 ? "ahead of" : "behind", FarthestFinish));
}

// A road squashed flat is no road, and what it seems to carry falls through.
void CheckRoads(const engine::Transform& part) {
    const engine::Vec3 scale = part.localScale();
    if (!(scale.x > 0 && scale.y > 0 && scale.z > 0)) {
        throw engine::ContentError(
            fmt::format("{}: a scale of [{}, {}, {}] leaves no road; a gap is a stretch without "
                        "road",
                        part.object().path(), scale.x, scale.y, scale.z));
    }
    for (const engine::Transform* below : part.children()) CheckRoads(*below);
}

// Loading cannot ask for these: the template that levels are made from is a level too, and an unfinished one.
void CheckLevel(const engine::SceneObject& level) {
    const auto* finish = level.GetComponentInChildren<FinishLine>(engine::Inactive::Include);
    const auto* line = level.GetComponentInChildren<FinishTriggerEnter>(engine::Inactive::Include);
    Require(finish && line && IsWorkingTrigger(line->GetComponent<engine::Collider>()),
            "a finish: a FinishLine, and a FinishTriggerEnter on an active trigger");
    Require(IsWorkingTrigger(finish->prepareCollider()), "a preparation trigger: an active one, as _prepareCollider");
    Require(level.GetComponent<LevelMaxVehicleMode>(), "a highest rung: a LevelMaxVehicleMode on its root");
    Require(level.transform().Find(GCStr::Items), "a child named Items");
    CheckFinish(level, *finish);
    if (const engine::Transform* track = level.transform().Find("Track")) CheckRoads(*track);
}

bool FirstLevelStands() {
    return LevelManager::initialized() && LevelManager::instance().started() && !engine::Scenes::Find("Loading");
}

// What the game reads as it starts, through its contexts and installers to the first level, read by the game itself:
// a file that it cannot do without ends the start, and one that it looks for and goes on without is named.
bool CheckStartUp(const std::vector<std::filesystem::path>& content) {
    constexpr float FrameSeconds = 1.0f / 60;
    constexpr int MostFrames = 60 * 20;
    bool failed = false;
    const engine::Log::Listener watcher(
        [&](engine::Log::Level level, std::string_view) { failed |= level == engine::Log::Level::Error; });
    try {
        const playtest::ScratchDir data("check");
        App app({.dataDir = data.path(), .contentRoots = content});
        int frames = 0;
        while (!FirstLevelStands() && !engine::Application::exitCode() && frames++ < MostFrames) app.Step(FrameSeconds);
        for (const std::string& file : engine::Content::Missed())
            engine::Log::Error("{}: the game looks for it, and it is not there", file);
        if (!engine::Application::exitCode() && !FirstLevelStands())
            engine::Log::Error("The game does not reach its first level in {} seconds", MostFrames * FrameSeconds);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
    return !failed;
}

}  // namespace

void CheckFile(const std::string& path) {
    const engine::Object& loaded = engine::Content::Load<engine::Object>(path);
    try {
        // Drawings are otherwise left alone until they are first shown.
        if (const auto* texture = dynamic_cast<const engine::Texture*>(&loaded)) texture->bitmap();
        const auto* root = dynamic_cast<const engine::SceneObject*>(&loaded);
        if (root && root->GetComponent<Level>() && path.starts_with("Levels/")) CheckLevel(*root);
    } catch (const engine::ContentError& error) {
        throw engine::ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

void CheckContent(const std::vector<std::filesystem::path>& content) {
    const bool started = CheckStartUp(content);

    engine::Engine engine({.contentRoots = content});
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    int loaded = 0;
    std::vector<std::string> paths = engine::Content::List("");
    // The stand-ins' set-up is no asset; the start-up has read it.
    std::erase(paths, "platform");
    for (const std::string& path : paths) loaded += engine::Guarded([&] { CheckFile(path); }) ? 1 : 0;
    fmt::print("The game {} as it should, and {} of {} files are in order\n", started ? "starts" : "does not start",
               loaded, paths.size());
}

}  // namespace rollcall::view
