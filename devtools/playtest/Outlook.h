#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace rollcall {
class PlayerView;
}

namespace playtest {

// What a player sees of the track ahead, and what each thing is worth: a gem 1, a character 10, a hazard its price.
class Outlook {
public:
    struct Thing {
        engine::Bounds bounds;
        float worth = 0;
    };

    static constexpr float Range = 40;

    void Look(rollcall::PlayerView& player);

    std::vector<Thing> things;
    std::vector<engine::Bounds> ground;

private:
    float DriftOf(const engine::Collider& collider, float secondsAhead);

    struct Sighting {
        float x = 0;
        float time = 0;
    };
    std::map<const engine::Collider*, Sighting> _boards;
};

}  // namespace playtest
