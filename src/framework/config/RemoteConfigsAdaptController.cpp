/*
 * Finds the settings entry that pairs a game key with a service key, and logs an error if there is
 * none.
 */
#include "framework/config/RemoteConfigsAdaptController.h"

#include "engine/core/Log.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

const GameCoreSettings::Config* RemoteConfigsAdaptController::GetConfigByGameKey(const std::string& gameKey) const {
    for (const GameCoreSettings::Config& pair : GameCoreSettings::def()->remoteConfigs.configs) {
        // The first match wins if a key occurs twice. The pointer refers to the entry inside the
        // settings, so the caller does not own it.
        if (pair.gameKey == gameKey) return &pair;
    }
    engine::Log::Error("Hasn't found key pair with gameKey {}.", gameKey);
    return nullptr;
}

std::string RemoteConfigsAdaptController::ConvertGameKeyToServiceKey(const std::string& gameKey) const {
    const GameCoreSettings::Config* pair = GetConfigByGameKey(gameKey);
    // Without a pair the game key itself comes back, so the caller gets no sign of the failure
    // beyond the log.
    return pair ? pair->serviceKey : gameKey;
}

}  // namespace rollcall
