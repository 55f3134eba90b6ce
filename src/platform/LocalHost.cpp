/*
 * Plays the host's part with placeholder ads, pages and an exit dialog, and records what happens
 * to them. Banners, native ads and the dialog have slots of their own, while videos and
 * interstitials share one slot and play one after another from the _fullScreen queue. OpenAd adds
 * to that queue and hands PlayFullScreen to the engine, to be called with the elapsed seconds
 * until it returns false. The sound stays muted until the queue is empty.
 */
#include "platform/LocalHost.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace platform {
namespace {

using engine::Json;

constexpr const char* Banner = "banner";
constexpr const char* FullScreenSlot = "fullScreen";
constexpr const char* ExitSlot = "exit";
constexpr float VideoSeconds = 2;
constexpr float InterstitialSeconds = 1;

void RecordAd(const char* event, const std::string& position) {
    Record("host", event, Json::Object({{"position", position}}));
}

// Does nothing when there is no audio output service.
void Mute(bool muted) {
    if (auto* output = engine::FindService<engine::AudioOutput>()) output->setMuted(muted);
}

}  // namespace

engine::SceneObject& LocalHost::Open(const std::string& slot, const char* placeholder, engine::RectTransform* frame) {
    Slot& opened = _slots[slot];
    const engine::Scenes::Within scope(engine::Scenes::app());
    if (!opened.placeholder)
        opened.placeholder =
            Instantiate(engine::Content::Load<engine::SceneObject>(placeholder), frame ? &frame->transform() : nullptr);
    opened.placeholder->SetActive(true);
    opened.open = true;
    return *opened.placeholder;
}

void LocalHost::OpenAd(const std::string& position, std::function<void(AdResult)> onResult) {
    if (_settings.ads != LocalSettings::Ads::Ready) {
        RecordAd("adFailed", position);
        // IsAdReady is false only for Ads::None, so None gives NotReady and Fail gives Failed.
        const AdResult result = IsAdReady(position) ? AdResult::Failed : AdResult::NotReady;
        if (onResult) engine::Tweens::DelayedCall(0.1f, [result, onResult = std::move(onResult)] { onResult(result); });
        return;
    }
    if (position == Banner) {
        // Asking again while the banner is up adds no second adOpened to the record.
        if (!_slots[Banner].open) RecordAd("adOpened", position);
        Open(Banner, "Host/Ads/Banner", nullptr);
        return;
    }
    RecordAd("adOpened", position);
    // A caller that passes a callback gets the 2 second video; without one it is a 1 second
    // interstitial.
    const float seconds = onResult ? VideoSeconds : InterstitialSeconds;
    _fullScreen.push_back({position, std::move(onResult), &engine::Scenes::current(), seconds});
    Open(FullScreenSlot, "Host/Ads/FullScreen", nullptr);
    Mute(true);
    engine::Engine::Current().Interrupt([this](float elapsed) { return PlayFullScreen(elapsed); });
}

bool LocalHost::PlayFullScreen(float seconds) {
    engine::SceneObject& placeholder = *_slots[FullScreenSlot].placeholder;
    _played += seconds;
    // The slider shows the share played: 0.5 seconds of a 2 second video set it to 0.25.
    placeholder.GetComponentInChildren<engine::Slider>()->setValue(_played / _fullScreen.front().seconds);
    if (_played < _fullScreen.front().seconds) return true;

    // The ad leaves the queue and _played returns to 0 before its callback runs, so an ad opened
    // from the callback joins the queue and starts from the beginning. The test for an empty queue
    // comes after the callback and therefore sees that ad.
    const FullScreenAd ad = std::move(_fullScreen.front());
    _fullScreen.pop_front();
    _played = 0;
    RecordAd("adClosed", ad.position);
    if (ad.onResult && ad.asker) engine::Guarded([&] { ad.onResult(AdResult::Success); });
    if (!_fullScreen.empty()) return true;
    placeholder.SetActive(false);
    Mute(false);
    return false;
}

void LocalHost::OpenNativeAd(const std::string& position, engine::RectTransform* frame) {
    if (_settings.ads != LocalSettings::Ads::Ready || _slots[position].open) return;
    RecordAd("adOpened", position);
    // Marked open even when no placeholder follows, so that a repeated request is ignored and
    // CloseAd still records the close.
    _slots[position].open = true;
    // The test channels serve no ads, so there the slot stays empty.
    if (frame && isStoreChannel()) Open(position, "Host/Ads/Native", frame);
}

void LocalHost::CloseAd(const std::string& position) {
    Slot& slot = _slots[position];
    // Closing a slot that is not open records nothing, so callers may close without asking first.
    if (!std::exchange(slot.open, false)) return;
    RecordAd("adClosed", position);
    if (slot.placeholder) slot.placeholder->SetActive(false);
}

void LocalHost::OpenPage(Page page) {
    ShowPage(page == Page::Privacy ? "Privacy" : page == Page::UserAgreement ? "UserAgreement" : "MoreGames");
}

// Decides two things: whether native ads get a placeholder, and whether the host has an exit
// dialog.
bool LocalHost::isStoreChannel() const {
    return channel() == "vivo" || channel() == "oppo" || channel() == "xiaomi";
}

void LocalHost::OpenExitDialog() {
    Record("host", "exitDialogOpened");
    // Asked before Open, which fills in the placeholder and would make a new dialog look like an
    // old one.
    const bool isNew = !_slots[ExitSlot].placeholder;
    engine::SceneObject& dialog = Open(ExitSlot, "Host/ExitDialog", nullptr);
    engine::Time::setPaused(true);
    const auto stay = [&dialog] {
        dialog.SetActive(false);
        engine::Time::setPaused(false);
    };
    // Back dismisses it, as it would a system's dialog.
    ClosesOnBack(dialog, stay);
    // The back key entry is renewed at each opening, because dismissed pages are dropped from that
    // list. The buttons keep their listeners, and adding them again would run stay several times
    // for one press.
    if (!isNew) return;

    const auto onClick = [&dialog](const char* button) -> engine::Event& {
        return dialog.transform().Find(button)->GetComponent<engine::Button>()->onClick;
    };
    onClick("Dialog/ExitButton").AddListener([] { engine::Application::Quit(); });
    onClick("Dialog/AgainButton").AddListener(stay);
}

void LocalHost::CustomEvent(const std::string& id, const std::map<std::string, std::string>& attributes) {
    // The attributes lie beside id in one flat object rather than nested under a key.
    Json details = Json::Object({{"id", id}});
    for (const auto& [key, value] : attributes) details.Set(key, value);
    Record("host", "custom", details);
}

void LocalHost::StartLevel(const std::string& levelId) {
    Record("host", "levelStart", Json::Object({{"id", levelId}}));
}

void LocalHost::FailLevel(const std::string& levelId, const std::string& score) {
    Record("host", "levelFail", Json::Object({{"id", levelId}, {"score", score}}));
}

void LocalHost::FinishLevel(const std::string& levelId, const std::string& score) {
    Record("host", "levelFinish", Json::Object({{"id", levelId}, {"score", score}}));
}

}  // namespace platform
