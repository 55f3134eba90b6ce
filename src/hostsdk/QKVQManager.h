#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/modules/IHostBridge.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace rollcall {

class SettingView;

// The host's distribution channels. On the first two, the test channels, videos pay at once and no ads are opened.
enum class ChanelType { sucai, common, vivo, oppo, xiaomi };

// The game's one door to the regional host's SDK: ads, statistics and channel facts. It lasts as long as the app.
class QKVQManager : public engine::Component, public IHostBridge {
public:
    // The one that woke last.
    static QKVQManager* instance();
    std::function<void()> FindAction(std::string_view name) override;

    // A rewarded video. The callback runs only if it was watched; otherwise a toast says why not.
    void OnShowAd(const std::string& position, std::function<void()> callback) override;
    bool CheckAdReady(const std::string& position) const override;
    void CheckAdReady(const std::string& position, engine::SceneObject& shownIfReady) const;
    // An interstitial. On oppo only the automatic ones, `isOppoShowPlaque`, are shown. The callback never runs.
    void OnShowAdPlaque(const std::string& title, int level, bool isOppoShowPlaque,
                        const std::function<void()>& callback = {}) override;

    void ShowAdBanner() override;
    void HideAdBanner();
    // The message slot takes turns with the banner.
    void OnShowMSG(const std::string& title = MessageSlot) override;
    void OnHideMSG(const std::string& title = MessageSlot) override;
    // The native slot.
    void OnShowVq() override;
    void OnHideVq() override;

    void OnTjCustom(const std::string& eventId);
    void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) override;
    void OnTjStartLevel(int level) override;
    void OnTjLevelFail(int level) override;
    void OnTjStartWin(int level);

    // True on a test channel.
    bool GetChannel() const override { return Is(ChanelType::sucai) || Is(ChanelType::common); }
    bool GetChannel(std::string_view name) const;
    bool GetOppoChannel() const override { return Is(ChanelType::oppo); }
    bool GetVivoChannel() const override { return Is(ChanelType::vivo); }
    bool GetXiaomiChannel() const { return Is(ChanelType::xiaomi); }
    std::optional<std::string> GetConfigValue(const std::string& key) const;
    // Empty for a vehicle that has no name to show.
    std::string GetCarName(std::string_view id) const;

    // Nothing shows without the "Tip" child.
    void ShowTip(const std::string& text);
    void OpenUser() override;
    void OpenPrivacy() override;
    void OnMoreGame() override;
    // Without the "SettingPanel" child there is no panel to show, and none is shown.
    void ShowSettingPanel();
    void HideSettingPanel();
    bool IsSettingPanelShow() const;

    // The music has been started.
    bool isLoadBgm = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool Is(ChanelType channel) const;

    engine::RectTransform* _mainHT = nullptr;
    engine::RectTransform* _bottomHT = nullptr;
    engine::Text* _tip = nullptr;
    engine::SceneObject* _exitPanel = nullptr;
    SettingView* _settingPanel = nullptr;
};

}  // namespace rollcall
