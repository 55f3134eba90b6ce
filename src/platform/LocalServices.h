#pragma once

#include "engine/core/Object.h"
#include "platform/Platform.h"

namespace engine {
class SceneObject;
}

namespace platform {

// What the stand-ins pretend, as read from platform.json.
struct LocalSettings {
    enum class Ads { Ready, None, Fail };
    friend constexpr std::string_view EnumNames(Ads) { return "ready none fail"; }

    std::string channel = "common";
    std::string deviceId = "player";
    Ads ads = Ads::Ready;
    std::map<std::string, engine::Json> remote;

    void Describe(engine::Fields& f);
    engine::Json RemoteValue(const std::string& key) const;
};

// Appends what a stand-in was told to events.jsonl in the data folder. The file is started afresh when it gets large,
// and the one before is kept as events.jsonl.old.
void Record(const char* party, const char* event, const engine::Json& details = engine::Json::Object());

// Puts up the template Host/Pages/NAME over the game, until its Close button or the back key is pressed.
void ShowPage(const std::string& name, std::function<void()> onClosed = {});
// Until it is closed or inactive, the page answers the back key by `close` before the game can see the press, as a
// system's own page or dialog does. The newest such page answers first.
void ClosesOnBack(engine::SceneObject& page, std::function<void()> close);

class LocalPublisher final : public IPublisher {
public:
    explicit LocalPublisher(LocalSettings settings) : _settings(std::move(settings)) {}

    void LevelStarted(int level) override;
    void LevelCompleted(int level) override;
    void LevelFailed(int level) override;
    engine::Json RemoteValue(const std::string& key) const override { return _settings.RemoteValue(key); }
    void OpenPrivacy(std::function<void()> onClosed) override { ShowPage("Privacy", std::move(onClosed)); }
    // Nothing here tracks anyone.
    bool IsTrackingAuthorisationRequired() const override { return false; }
    void RequestTrackingAuthorisation() override { Record("publisher", "trackingRequested"); }

private:
    LocalSettings _settings;
};

class LocalRemoteConfig final : public IRemoteConfig {
public:
    explicit LocalRemoteConfig(LocalSettings settings) : _settings(std::move(settings)) {}

    void Fetch(std::function<void(Origin)> onCompleted) override;
    engine::Json Value(const std::string& key) const override {
        return _fetched ? _settings.RemoteValue(key) : engine::Json();
    }

private:
    LocalSettings _settings;
    bool _fetched = false;
};

class LocalAnalytics final : public IAnalytics {
public:
    void Initialize() override { Record("analytics", "initialized"); }
    void DesignEvent(const std::string& id) override {
        Record("analytics", "design", engine::Json::Object({{"id", id}}));
    }
};

class LocalHaptics final : public IHaptics {
public:
    void Play(Type type) override;
};

}  // namespace platform
