#pragma once

#include <optional>

#include "engine/inject/Context.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/states/GameSceneState.h"

namespace playtest {

// The level that is being played and its scene's controllers. Good for one frame.
struct Stage {
    rollcall::Level* level;
    engine::Container* container;

    // Nothing while a level is loading.
    static std::optional<Stage> Current() {
        if (!rollcall::LevelManager::initialized()) return std::nullopt;
        const rollcall::LevelManager& levels = rollcall::LevelManager::instance();
        if (!levels.level() || !levels.level()->started()) return std::nullopt;
        return Stage{levels.level(), levels.sceneContext()->container()};
    }

    template <class T>
    T& Get() const {
        return container->Resolve<T>();
    }

    // Past the start and before the end: the player steers, or watches the end game.
    bool driving() const {
        const auto& state = Get<rollcall::GameSceneState>();
        return state.IsIn<rollcall::GameSceneState::Play>() || state.IsIn<rollcall::GameSceneState::Finish>();
    }
};

}  // namespace playtest
