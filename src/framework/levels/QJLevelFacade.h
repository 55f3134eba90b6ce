#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/levels/Level.h"

namespace rollcall {

// Beside the Level: what controllers reach the level through.
class QJLevelFacade : public engine::Component {
public:
    Level* level() const {
        if (!_level) _level = GetComponent<Level>();
        return _level;
    }

private:
    mutable Level* _level = nullptr;
};

}  // namespace rollcall
