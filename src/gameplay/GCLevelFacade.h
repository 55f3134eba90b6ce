#pragma once

#include "engine/scene/Component.h"
#include "framework/levels/QJLevelFacade.h"

namespace rollcall {

class EnvironmentContainer;
class FinishLine;
class PickableCharacters;
class PlayerView;

// On a level's root: the way to the level's few fixed parts.
class GCLevelFacade : public QJLevelFacade {
public:
    PlayerView* playerView();
    // Null while the container is inactive.
    PickableCharacters* pickableCharacters();
    FinishLine* finishLine();
    EnvironmentContainer* environmentContainer();

private:
    template <class T>
    T* Cached(T*& cache, engine::Inactive inactive);

    PlayerView* _playerViewCached = nullptr;
    PickableCharacters* _pickableCharactersCached = nullptr;
    FinishLine* _finishLineCached = nullptr;
    EnvironmentContainer* _environmentContainerCached = nullptr;
};

}  // namespace rollcall
