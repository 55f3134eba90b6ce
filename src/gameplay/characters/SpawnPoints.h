#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class Character;
class Gem;

// Becomes a character when the level loads.
class CharacterSpawnPoint : public engine::Component {};

// Becomes a gem of its "template" when the level loads, or when its end game starts.
class GemSpawnPoint : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    Gem* gemTemplate = nullptr;
};

// Holds the characters who stand ready to be picked up.
class PickableCharacters : public engine::Component {
public:
    // Those who were active when it was first asked.
    const std::vector<Character*>& characters();

private:
    std::optional<std::vector<Character*>> _characters;
};

}  // namespace rollcall
