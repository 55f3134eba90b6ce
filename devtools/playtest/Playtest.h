#pragma once

#include <functional>

#include "app/App.h"
#include "engine/core/Json.h"
#include "playtest/Bots.h"

namespace playtest {

struct Options {
    rollcall::AppOptions game;
    BotKind bot = BotKind::Careful;
    std::optional<int> level;  // as shown, from 1
    int runs = 1;
    std::optional<int> frames;  // in place of `runs`
    int fps = 60;
    bool draw = false;
    std::optional<std::filesystem::path> shots;
    // With `shots`: each window as it has come up, then what the back key brings up over it (a "-back" picture),
    // which is then answered with a stay; no picture of each second.
    bool back = false;
};

// Lets a bot play the game on a simulated clock. Hands over one report for each run and a last one for the whole, and
// returns whether all went well: no run stalled and no error was logged.
bool Play(Options options, const std::function<void(const engine::Json&)>& report);

}  // namespace playtest
