#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace playtest {

enum class BotKind { Careful, Idle, Reckless, Monkey };

// A player who may look at the scene but acts only through pointer events.
class Bot {
public:
    virtual ~Bot() = default;
    // Before each frame of that length.
    virtual void Act(float seconds) = 0;
};

struct Tappable {
    const engine::Button* button;
    engine::Vec2 place;  // in pixels
};
// The buttons that a player can see and press right now, and where a tap reaches each.
std::vector<Tappable> TappableButtons();

// Where on the screen, as a share of it, a button of that name can be tapped right now.
std::optional<engine::Vec2> FindButton(std::string_view name);

std::unique_ptr<Bot> MakeBot(BotKind kind, std::uint64_t seed);

}  // namespace playtest
