#pragma once

#include <functional>
#include <string>

namespace rollcall {

// What the windows and the framework ask of the regional host's bridge: its ads, its statistics, the facts of its
// channel and its pages. hostsdk/ answers, with a bridge that lasts as long as the app.
class IHostBridge {
public:
    static constexpr const char* MessageSlot = "load_msg";

    // The one that woke last; null before it wakes and once the app is closing.
    static IHostBridge* instance();

    virtual ~IHostBridge() = default;

    // A rewarded video. The callback runs only if it was watched; otherwise a toast says why not.
    virtual void OnShowAd(const std::string& position, std::function<void()> callback) = 0;
    virtual bool CheckAdReady(const std::string& position) const = 0;
    // An interstitial. On oppo only the automatic ones, `isOppoShowPlaque`, are shown. The callback never runs.
    virtual void OnShowAdPlaque(const std::string& title, int level, bool isOppoShowPlaque,
                                const std::function<void()>& callback = {}) = 0;

    virtual void ShowAdBanner() = 0;
    // The message slot takes turns with the banner.
    virtual void OnShowMSG(const std::string& title = MessageSlot) = 0;
    virtual void OnHideMSG(const std::string& title = MessageSlot) = 0;
    // The native slot.
    virtual void OnShowVq() = 0;
    virtual void OnHideVq() = 0;

    virtual void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) = 0;
    virtual void OnTjStartLevel(int level) = 0;
    virtual void OnTjLevelFail(int level) = 0;

    // True on a test channel.
    virtual bool GetChannel() const = 0;
    virtual bool GetOppoChannel() const = 0;
    virtual bool GetVivoChannel() const = 0;

    virtual void OpenUser() = 0;
    virtual void OpenPrivacy() = 0;
    virtual void OnMoreGame() = 0;

    // The loading scene has handed over.
    bool isloading = false;
    // False while a window is using the message slot.
    bool isCanHideMsg = true;

protected:
    // A bridge says so as it wakes.
    static void Wake(IHostBridge* bridge);
};

}  // namespace rollcall
