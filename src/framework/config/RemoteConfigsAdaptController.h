#pragma once

#include <string>
#include <type_traits>

#include "engine/inject/Injector.h"
#include "framework/base/Controllers.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

// A source of remote values by the service's own keys.
class IRemoteConfigGetter {
public:
    virtual ~IRemoteConfigGetter() = default;
    virtual bool GetConfigValue(const std::string& key, bool defaultValue) = 0;
    virtual int GetConfigValue(const std::string& key, int defaultValue) = 0;
    virtual float GetConfigValue(const std::string& key, float defaultValue) = 0;
    virtual std::string GetConfigValue(const std::string& key, const std::string& defaultValue) = 0;
};

// Reads remote values by the game's keys, which the settings pair with the service's.
class RemoteConfigsAdaptController : public CoreController {
public:
    void Inject(engine::Injector& in) override { in(remoteConfigGetter); }

    // The default, after logging an error, for a key that has no pair.
    template <class T>
    T GetConfigValue(const std::string& gameKey, const T& defaultValue) const {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string>,
                      "Type is not supported");
        const GameCoreSettings::Config* pair = GetConfigByGameKey(gameKey);
        return pair ? remoteConfigGetter->GetConfigValue(pair->serviceKey, defaultValue) : defaultValue;
    }
    const GameCoreSettings::Config* GetConfigByGameKey(const std::string& gameKey) const;
    std::string ConvertGameKeyToServiceKey(const std::string& gameKey) const;

    IRemoteConfigGetter* remoteConfigGetter = nullptr;
};

}  // namespace rollcall
