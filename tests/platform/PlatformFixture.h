#pragma once

#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "hostsdk/QKVQManager.h"
#include "platform/Platform.h"
#include "support/engine/Finger.h"

namespace test {

// Follows events.jsonl in a data folder.
class EventReader {
public:
    explicit EventReader(const TempDir& dataDir) : _path(dataDir.path() / "events.jsonl") {}

    // The lines since the last call, each as its values after the addressee: "adOpened banner".
    std::vector<std::string> Take() {
        std::vector<std::string> events;
        std::ifstream file(_path);
        size_t number = 0;
        for (std::string line; std::getline(file, line);) {
            if (number++ < _taken) continue;
            const engine::Json event = engine::Json::Parse(line);
            std::string& text = events.emplace_back(event["event"].string());
            for (size_t i = 2; i < event.size(); ++i) text += " " + platform::As(event.items()[i], std::string());
        }
        _taken = number;
        return events;
    }

private:
    std::filesystem::path _path;
    size_t _taken = 0;
};

// An engine with the stand-ins, set up by the given platform file, and the host bridge.
class PlatformWorld : public TestEngine {
public:
    explicit PlatformWorld(const std::string& settings = "{}") {
        rollcall::RegisterGameTypes(engine::Service<engine::TypeRegistry>());
        engine.Add<engine::Storage>();
        std::ofstream(dataDir.path() / "platform.json") << settings;
        platform::Start(dataDir.path() / "platform.json");
        Instantiate(engine::Content::Load<engine::SceneObject>("Host/Bridge"));
        Step();
        TakeEvents();
    }
    PlatformWorld(const std::string& channel, const std::string& ads)
        : PlatformWorld(fmt::format(R"({{"channel": "{}", "ads": "{}"}})", channel, ads)) {}

    rollcall::QKVQManager& bridge() const { return *rollcall::QKVQManager::instance(); }
    // By its path below the bridge.
    engine::SceneObject& Part(std::string_view path) const { return bridge().transform().Find(path)->object(); }

    std::vector<std::string> TakeEvents() { return _events.Take(); }

    void PressBack() {
        engine::Service<engine::Input>().PushKey(engine::Key::Back, true);
        engine::Service<engine::Input>().PushKey(engine::Key::Back, false);
        Step();
    }

    // Taps the button of that name that the app is showing.
    void TapShown(std::string_view name) {
        for (engine::Button* button : engine::Scenes::app().FindComponents<engine::Button>()) {
            if (button->name() == name) return finger.Tap(button->object());
        }
        ADD_FAILURE() << "No button " << name << " is shown.";
    }

    Finger finger{*this};

private:
    EventReader _events{dataDir};
};

}  // namespace test
