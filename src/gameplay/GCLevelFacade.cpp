/*
 * Finds a level's main parts among its children on first use and remembers them. All four getters
 * go through Cached and differ only in type and in whether inactive objects count.
 */
#include "gameplay/GCLevelFacade.h"

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/SpawnPoints.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/levels/GCTheme.h"
#include "gameplay/player/PlayerView.h"

namespace rollcall {

template <class T>
T* GCLevelFacade::Cached(T*& cache, engine::Inactive inactive) {
    // Covers a part destroyed since the last call as well as one not yet found.
    if (!engine::IsAlive(cache)) cache = GetComponentInChildren<T>(inactive);
    return cache;
}

PlayerView* GCLevelFacade::playerView() {
    return Cached(_playerViewCached, engine::Inactive::Include);
}

PickableCharacters* GCLevelFacade::pickableCharacters() {
    // An inactive container is not found, and a later call searches again.
    return Cached(_pickableCharactersCached, engine::Inactive::Skip);
}

FinishLine* GCLevelFacade::finishLine() {
    return Cached(_finishLineCached, engine::Inactive::Include);
}

EnvironmentContainer* GCLevelFacade::environmentContainer() {
    return Cached(_environmentContainerCached, engine::Inactive::Include);
}

}  // namespace rollcall
