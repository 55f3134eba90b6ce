/*
 * Declares a host that answers questions about the channel, parameters and ads from its settings,
 * and keeps the state of what it shows. _slots remembers the placeholders and whether they are
 * open, while _fullScreen and _played follow the videos and interstitials. OpenAd fills that queue
 * and PlayFullScreen empties it.
 */
#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "platform/LocalServices.h"

namespace engine {
class Scene;
}

namespace platform {

// Shows plain placeholders where a host would show ads. They belong to the app, so no scene load takes them away.
class LocalHost final : public IHost {
public:
    explicit LocalHost(LocalSettings settings) : _settings(std::move(settings)) {}

    const std::string& channel() const override { return _settings.channel; }
    std::string OnlineParameter(const std::string& key) const override {
        // The default has to be a std::string, since a string literal would select the bool
        // overload of As. A number such as 5 arrives as the text "5".
        return As(_settings.RemoteValue(key), std::string());
    }

    // Ads set to Fail still count as ready, so the failure shows only once OpenAd is called.
    bool IsAdReady(const std::string&) const override { return _settings.ads != LocalSettings::Ads::None; }
    bool IsInterstitialAllowed(const std::string& title, int) const override { return IsAdReady(title); }
    void OpenAd(const std::string& position, std::function<void(AdResult)> onResult) override;
    void OpenNativeAd(const std::string& position, engine::RectTransform* frame) override;
    void CloseAd(const std::string& position) override;

    void OpenPage(Page page) override;
    bool HasExitDialog() const override { return isStoreChannel(); }
    // The game is paused behind it.
    void OpenExitDialog() override;

    void CustomEvent(const std::string& id, const std::map<std::string, std::string>& attributes) override;
    void StartLevel(const std::string& levelId) override;
    void FailLevel(const std::string& levelId, const std::string& score) override;
    void FinishLevel(const std::string& levelId, const std::string& score) override;

private:
    struct FullScreenAd {
        std::string position;
        std::function<void(AdResult)> onResult;
        // The scene that was current when OpenAd was called; once it is gone, onResult is not run.
        engine::Ref<engine::Scene> asker;
        float seconds = 0;
    };
    struct Slot {
        engine::SceneObject* placeholder = nullptr;
        bool open = false;
    };

    bool isStoreChannel() const;
    engine::SceneObject& Open(const std::string& slot, const char* placeholder, engine::RectTransform* frame);
    // Returns whether the game has to go on standing still.
    bool PlayFullScreen(float seconds);

    LocalSettings _settings;
    // Keyed by position for banner and native ads, and by fixed names for the full-screen ad and
    // the exit dialog.
    std::map<std::string, Slot> _slots;
    std::deque<FullScreenAd> _fullScreen;
    // Seconds played of the ad at the front of the queue.
    float _played = 0;
};

}  // namespace platform
