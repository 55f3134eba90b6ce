#pragma once

#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/canvas/Text.h"
#include "framework/QJSgnl.h"
#include "framework/windows/Containers.h"
#include "support/game/Run.h"

// What the tests of the interface share.
namespace test {

constexpr const char* CoreSettings = "Settings/GameCoreSettings";

inline Setup OnChannel(std::string_view channel, std::string_view ads = "ready") {
    return Setup().Content("platform", fmt::format(R"({{"channel": "{}", "ads": "{}"}})", channel, ads));
}

inline bool CanPress(std::string_view button) {
    return playtest::FindButton(button).has_value();
}

inline std::string TextAt(const engine::Component& root, std::string_view path) {
    return root.transform().Find(path)->GetComponent<engine::Text>()->text();
}

// Waits until a T is up and has had time to come to rest.
template <class T>
T& Await(Game& game, float settle = 0) {
    if (!game.RunUntil([&] { return game.Find<T>() != nullptr; }, 20)) throw std::runtime_error("It never came up.");
    game.RunFor(settle);
    return *game.Find<T>();
}

// Puts an injected instance of the template with this text among the windows.
inline engine::SceneObject& Place(Game& game, const std::string& json) {
    const std::string path = fmt::format("Test/Placed{}", std::hash<std::string>()(json));
    engine::Content::Put(path, json);
    engine::Container& container = *playtest::Stage::Current()->container;
    return *container.Instantiate(engine::Content::Load<engine::SceneObject>(path),
                                  &game.Get<rollcall::WindowContainer>().transform());
}

// Taps the button twice within one frame.
inline void DoublePress(Game& game, std::string_view button) {
    if (!game.RunUntil([&] { return CanPress(button); }, 20)) return;
    const engine::Vec2 place = *playtest::FindButton(button);
    for (int taps = 0; taps < 2; ++taps) {
        game.thumb.Press(place);
        game.thumb.Lift();
    }
    game.Step();
}

// How many of the events that the outside parties were told hold both texts.
inline int CountEvents(const Game& game, std::string_view event, std::string_view detail) {
    std::ifstream file(game.dataDir.path() / "events.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        count += line.find(fmt::format("\"{}\"", event)) != std::string::npos &&
                 line.find(fmt::format("\"{}\"", detail)) != std::string::npos;
    }
    return count;
}

}  // namespace test
