/*
 * Forwards requests for ads, statistics, pages and online parameters to the platform's host, and
 * drives the scene objects that go with them: two ad frames, a tip text and the exit and settings
 * panels. OnCreate finds these by name among the children, and later calls test for those that
 * were not found. Where GetChannel() without a name holds, video rewards are granted without an
 * ad, and the banner, the interstitials and the main native ad are not opened.
 */
#include "hostsdk/QKVQManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "hostsdk/HostViews.h"
#include "platform/Platform.h"

namespace rollcall {
namespace {

using platform::IHost;

constexpr const char* BannerSlot = "banner";
constexpr const char* NativeSlot = "mini_video";
// Delay between switching the message slot and closing or reopening the banner.
constexpr float SlotSwapSeconds = 0.1f;

// Indexed by ChanelType in Is, so the order here must follow that enum.
constexpr std::string_view ChannelNames[] = {"sucai", "common", "vivo", "oppo", "xiaomi"};

constexpr std::pair<std::string_view, std::string_view> CarNames[] = {
    {"Missile Launcher Truck", "导弹发射机"},
    {"Biplane", "双翼飞机"},
    {"F1", "四驱赛车"},
    {"Airplane", "滑翔机"},
    {"Car", "赛车"},
    {"Mammoth", "猛犸炮"},
    {"Hoverboard", "滑板"},
    {"Segway", "暗影"},
    {"Tractor", "拖拉机"},
    {"Tank", "坦克"},
    {"Unicycle", "杂技车"},
    {"Truck", "卡车"},
    {"Helicopter", "直升机"},
    {"Tiltrotor", "双向战机"},
    {"Monowheel", "独轮车"},
    {"Chopper", "雷神"},
    {"Buggy", "儿童车"},
    {"Bus", "公交车"},
    {"Drone", "无人机"},
    {"Motorcycle", "摩托车"},
    {"Twinjet", "喷气飞机"},
};

IHost& Sdk() {
    return *platform::Current().host;
}

// Level 7 becomes "L_7"; start, fail and finish all use this form, so the events of one level
// carry the same id.
std::string StatisticsId(int level) {
    return fmt::format("L_{}", level);
}

void Switch(const engine::RectTransform* frame, bool on) {
    if (frame) frame->object().SetActive(on);
}

}  // namespace

QKVQManager* QKVQManager::instance() {
    // No other class wakes as the bridge.
    return static_cast<QKVQManager*>(IHostBridge::instance());
}

void QKVQManager::OnCreate() {
    Wake(this);
    engine::KeepAcrossScenes(object());
    if (const engine::Transform* child = transform().Find("mainHT"))
        _mainHT = &engine::RectTransform::Of(child->object());
    if (const engine::Transform* child = transform().Find("bottomHT"))
        _bottomHT = &engine::RectTransform::Of(child->object());
    if (const engine::Transform* child = transform().Find("Tip")) _tip = child->GetComponent<engine::Text>();
    if (const engine::Transform* child = transform().Find("ExitPanel")) _exitPanel = &child->object();
    if (const engine::Transform* child = transform().Find("SettingPanel"))
        _settingPanel = child->GetComponent<SettingView>();
}

void QKVQManager::OnFrame() {
    if (!engine::Service<engine::Input>().WasKeyPressed(engine::Key::Back)) return;
    if (Sdk().HasExitDialog()) Sdk().OpenExitDialog();
    // On oppo, vivo and xiaomi the game's own exit panel stays shut; on other channels the Back
    // key opens it.
    if (_exitPanel && !GetOppoChannel() && !GetVivoChannel() && !GetXiaomiChannel()) _exitPanel->SetActive(true);
}

// An unknown name gives an empty function, which a caller must test for, since calling it throws.
std::function<void()> QKVQManager::FindAction(std::string_view name) {
    if (name == "OpenUser") return [this] { OpenUser(); };
    if (name == "OpenPrivacy") return [this] { OpenPrivacy(); };
    if (name == "OnMoreGame") return [this] { OnMoreGame(); };
    if (name == "ShowSettingPanel") return [this] { ShowSettingPanel(); };
    if (name == "HideSettingPanel") return [this] { HideSettingPanel(); };
    return {};
}

// The callback is the reward: it runs at once where GetChannel() holds, or after the host reports
// success. With no ad ready, or with any other result, the player sees a tip and the callback is
// dropped.
void QKVQManager::OnShowAd(const std::string& position, std::function<void()> callback) {
    if (GetChannel()) return callback();
    if (!Sdk().IsAdReady(position)) return ShowTip("沒有视频广告");
    // The handler takes ownership of the callback, because the result may arrive after this call
    // has returned.
    Sdk().OpenAd(position, [this, callback = std::move(callback)](IHost::AdResult result) {
        result == IHost::AdResult::Success ? callback() : ShowTip("打开视频失败");
    });
}

bool QKVQManager::CheckAdReady(const std::string& position) const {
    // Uses the same two conditions as OnShowAd, so a true answer means the request would not end
    // at once in the tip about a lacking ad.
    return GetChannel() || Sdk().IsAdReady(position);
}

void QKVQManager::CheckAdReady(const std::string& position, engine::SceneObject& shownIfReady) const {
    shownIfReady.SetActive(CheckAdReady(position));
}

void QKVQManager::OnShowAdPlaque(const std::string& title, int level, bool isOppoShowPlaque,
                                 const std::function<void()>&) {
    if (!Sdk().IsInterstitialAllowed(title, level) || GetChannel() || title.empty()) return;
    // On oppo an interstitial opens only for callers that set isOppoShowPlaque; for the others the
    // placement is merely logged.
    if (GetOppoChannel() && !isOppoShowPlaque) return engine::Log::Info("Oppo需要自动插屏，广告埋点为:" + title);
    Sdk().OpenAd(title);
    engine::Log::Info("OnShowAdPlaque:" + title);
}

void QKVQManager::ShowAdBanner() {
    if (GetChannel()) return;
    Sdk().OpenAd(BannerSlot);
    engine::Log::Info("open banner:");
}

void QKVQManager::HideAdBanner() {
    // Closing has no channel test, unlike opening, so the request always reaches the host.
    Sdk().CloseAd(BannerSlot);
    engine::Log::Info("close banner:");
}

void QKVQManager::OnShowMSG(const std::string& title) {
    // Showing and hiding use the same delay, so when they follow each other quickly the banner
    // calls still run in the order requested and the last one decides. The link ties the pending
    // call to this object, which the lambda uses.
    engine::Tweens::DelayedCall(SlotSwapSeconds, [this] { HideAdBanner(); }).LinkTo(this);
    Switch(_bottomHT, true);
    Sdk().OpenNativeAd(MessageSlot, _bottomHT);
    engine::Log::Info("OnShowMSG:" + title);
}

void QKVQManager::OnHideMSG(const std::string& title) {
    Switch(_bottomHT, false);
    // The title is more than a log text here: it names the slot to close.
    Sdk().CloseAd(title);
    engine::Tweens::DelayedCall(SlotSwapSeconds, [this] { ShowAdBanner(); }).LinkTo(this);
    engine::Log::Info("OnHideMSG:" + title);
}

void QKVQManager::OnShowVq() {
    if (GetChannel()) return;
    Switch(_mainHT, true);
    Sdk().OpenNativeAd(NativeSlot, _mainHT);
    engine::Log::Info("show VQ:");
}

void QKVQManager::OnHideVq() {
    Switch(_mainHT, false);
    Sdk().CloseAd(NativeSlot);
    engine::Log::Info("hide VQ:");
}

void QKVQManager::OnTjCustom(const std::string& eventId) {
    Sdk().CustomEvent(eventId, {});
}

void QKVQManager::OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) {
    Sdk().CustomEvent(eventId, {{key, value}});
}

void QKVQManager::OnTjStartLevel(int level) {
    Sdk().StartLevel(StatisticsId(level));
    engine::Log::Info("StartLevel:{}", level);
}

void QKVQManager::OnTjLevelFail(int level) {
    Sdk().FailLevel(StatisticsId(level), "");
    engine::Log::Info("FailLevel:{}", level);
}

// Whatever the name suggests, this reports the level as finished.
void QKVQManager::OnTjStartWin(int level) {
    Sdk().FinishLevel(StatisticsId(level), "");
    engine::Log::Info("FinishLevel:{}", level);
}

bool QKVQManager::Is(ChanelType channel) const {
    // The enum value is used as an index without a range check, so a new channel needs its entry
    // in ChannelNames as well.
    return GetChannel(ChannelNames[static_cast<size_t>(channel)]);
}

bool QKVQManager::GetChannel(std::string_view name) const {
    return Sdk().channel() == name;
}

std::optional<std::string> QKVQManager::GetConfigValue(const std::string& key) const {
    // An empty key is logged as an error and never reaches the host; the caller gets no value.
    if (key.empty()) {
        engine::Log::Error("获取线上参数错误,请检查key:" + key);
        return std::nullopt;
    }
    engine::Log::Info("获得线上配置的key:" + key);
    return Sdk().OnlineParameter(key);
}

std::string QKVQManager::GetCarName(std::string_view id) const {
    // The comparison is exact: "Tank" gives "坦克", while an id without an entry falls through to an
    // empty string.
    for (const auto& [vehicle, name] : CarNames) {
        if (vehicle == id) return std::string(name);
    }
    return "";
}

void QKVQManager::ShowTip(const std::string& text) {
    if (!_tip) return;
    // A tip may still be rising from an earlier call; left running, that tween would go on moving
    // the text and hide the new message too early.
    engine::Tweens::Kill(&_tip->transform());
    _tip->object().SetActive(true);
    _tip->transform().setLocalPosition({0, 300, 0});
    _tip->setText(text);
    // Rises from 300 to 600 within one second and then hides. Ignoring the time scale keeps the
    // tip moving at its normal pace during slow motion.
    engine::Tweens::MoveLocalY(_tip->transform(), 600, 1).IgnoreTimeScale().OnComplete([this] {
        _tip->object().SetActive(false);
    });
}

void QKVQManager::OpenUser() {
    Sdk().OpenPage(IHost::Page::UserAgreement);
}

void QKVQManager::OpenPrivacy() {
    Sdk().OpenPage(IHost::Page::Privacy);
}

void QKVQManager::OnMoreGame() {
    Sdk().OpenPage(IHost::Page::MoreGames);
}

void QKVQManager::ShowSettingPanel() {
    if (_settingPanel) _settingPanel->OnOpen();
}

void QKVQManager::HideSettingPanel() {
    if (_settingPanel) _settingPanel->OnClose();
}

bool QKVQManager::IsSettingPanelShow() const {
    // False when there is no settings panel; otherwise it reads the same active flag that OnOpen
    // and OnClose set.
    return _settingPanel && _settingPanel->object().activeSelf();
}

}  // namespace rollcall
