#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace engine {
class RectTransform;
}

// The outside parties. A port to a store replaces the stand-ins behind these interfaces and nothing else.
namespace platform {

// The publisher's SDK.
class IPublisher {
public:
    virtual ~IPublisher() = default;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    // Null when there is none.
    virtual engine::Json RemoteValue(const std::string& key) const = 0;
    virtual void OpenPrivacy(std::function<void()> onClosed) = 0;
    virtual bool IsTrackingAuthorisationRequired() const = 0;
    virtual void RequestTrackingAuthorisation() = 0;
};

// The regional host's SDK: ads, statistics and the distribution channel.
class IHost {
public:
    enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };
    enum class Page { Privacy, UserAgreement, MoreGames };

    virtual ~IHost() = default;
    virtual const std::string& channel() const = 0;
    virtual std::string OnlineParameter(const std::string& key) const = 0;

    virtual bool IsAdReady(const std::string& position) const = 0;
    virtual bool IsInterstitialAllowed(const std::string& title, int level) const = 0;
    // The game stands still while a video or an interstitial is up. The result comes in a later frame, and only while
    // the scene that asked is still there.
    virtual void OpenAd(const std::string& position, std::function<void(AdResult)> onResult = {}) = 0;
    // As soon as one is ready; the frame may be null.
    virtual void OpenNativeAd(const std::string& position, engine::RectTransform* frame) = 0;
    virtual void CloseAd(const std::string& position) = 0;

    virtual void OpenPage(Page page) = 0;
    virtual bool HasExitDialog() const = 0;
    virtual void OpenExitDialog() = 0;

    virtual void CustomEvent(const std::string& id, const std::map<std::string, std::string>& attributes) = 0;
    virtual void StartLevel(const std::string& levelId) = 0;
    virtual void FailLevel(const std::string& levelId, const std::string& score) = 0;
    virtual void FinishLevel(const std::string& levelId, const std::string& score) = 0;
};

class IRemoteConfig {
public:
    enum class Origin { Default, Cached, Remote };

    virtual ~IRemoteConfig() = default;
    // Completes in a later frame.
    virtual void Fetch(std::function<void(Origin)> onCompleted) = 0;
    // Null when there is none, and before the first fetch has completed.
    virtual engine::Json Value(const std::string& key) const = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& id) = 0;
};

class IHaptics {
public:
    enum class Type {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact
    };

    virtual ~IHaptics() = default;
    virtual void Play(Type type) = 0;
    // Called whenever a pattern has ended.
    std::function<void()> onStopped;
};

struct Platform {
    std::string deviceId;
    std::unique_ptr<IPublisher> publisher;
    std::unique_ptr<IHost> host;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IHaptics> haptics;
};

// Gives the running engine its stand-ins, set up by the file or else by the content's platform.json.
// Throws a ContentError for a broken one.
void Start(const std::optional<std::filesystem::path>& file);
Platform& Current();

// A remote value as a T. Services send numbers and switches as text too; what is no T gives the default.
bool As(const engine::Json& value, bool defaultValue);
int As(const engine::Json& value, int defaultValue);
std::int64_t As(const engine::Json& value, std::int64_t defaultValue);
float As(const engine::Json& value, float defaultValue);
std::string As(const engine::Json& value, const std::string& defaultValue);

}  // namespace platform
