/*
 * Connects the framework's remote-config interface to the platform's service. A fetch ends in a
 * callback that translates the platform's origin and dispatches the completion signal. The typed
 * getters share one template that looks up a key and converts what it finds.
 */
#include "framework/config/RemoteConfigValue.h"

#include "platform/Platform.h"

namespace rollcall {
namespace {

// T is deduced from the default, so the parameter type of each getter decides which conversion is
// used.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    return platform::As(platform::Current().remoteConfig->Value(key), defaultValue);
}

}  // namespace

void RemoteConfigFetcherEngineRC::Fetch() {
    using Origin = platform::IRemoteConfig::Origin;
    // The callback holds a bare this, so the fetcher has to outlive a fetch that is still running.
    platform::Current().remoteConfig->Fetch([this](Origin origin) {
        // An origin other than Remote or Cached is reported as Default.
        _onFetchCompleted.Dispatch(origin == Origin::Remote   ? RemoteConfigOrigin::Remote
                                   : origin == Origin::Cached ? RemoteConfigOrigin::Cached
                                                              : RemoteConfigOrigin::Default);
    });
}

bool RemoteConfigFetcherEngineRC::GetBool(const std::string& key, bool defaultValue) const {
    return Get(key, defaultValue);
}

float RemoteConfigFetcherEngineRC::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

int RemoteConfigFetcherEngineRC::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

std::int64_t RemoteConfigFetcherEngineRC::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Get(key, defaultValue);
}

std::string RemoteConfigFetcherEngineRC::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

}  // namespace rollcall
