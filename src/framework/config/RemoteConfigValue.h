/*
 * Keeps typed copies of remote values in step with a fetcher. A value subscribes when it is
 * constructed; each completed fetch then makes it store the origin, read its key again through the
 * fetcher and dispatch onUpdated. Fetching is shared: calling Fetch on one value runs the fetcher
 * it was given, whose signal reaches the other values subscribed to it. Injection has to come
 * before Construct, which uses the fetcher pointer at once.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/inject/Injector.h"
#include "engine/inject/Phases.h"
#include "signals/TheSignal.h"

namespace rollcall {

// A value also reports Default before its first fetch, so that origin alone does not tell whether
// a fetch has completed.
enum class RemoteConfigOrigin { Default, Cached, Remote };
using RemoteConfigFetcherSignal = TheSignal<RemoteConfigOrigin>;

// Fetches the remote configuration and reads it by key.
class IRemoteConfigFetcher {
public:
    virtual ~IRemoteConfigFetcher() = default;
    // Returned by reference so that listeners subscribe to the fetcher's own signal.
    virtual RemoteConfigFetcherSignal& onFetchCompleted() = 0;
    virtual void Fetch() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

// A base without template parameters, so that values of different types can be fetched through one
// pointer type.
class IRemoteConfigValue {
public:
    virtual ~IRemoteConfigValue() = default;
    virtual void Fetch() = 0;
};

// A remote value that follows every completed fetch. Until the first it is T's zero.
template <class T, auto Read>
class RemoteConfigValue : public engine::Injectable, public IRemoteConfigValue {
public:
    void Inject(engine::Injector& in) override { in(remoteConfigFetcher); }
    void Construct() override {
        remoteConfigFetcher->onFetchCompleted().On([this](RemoteConfigOrigin origin) {
            // Origin and value are both stored before the dispatch, so a listener on onUpdated
            // reads a matching pair. The old value is not compared with the new one: a fetch that
            // brings the same value dispatches too.
            _origin = origin;
            _value = GetValue();
            onUpdated.Dispatch();
        });
    }
    void Fetch() override { remoteConfigFetcher->Fetch(); }
    const T& value() const { return _value; }
    RemoteConfigOrigin origin() const { return _origin; }

    IRemoteConfigFetcher* remoteConfigFetcher = nullptr;
    TheSignal<> onUpdated;

private:
    virtual std::string remoteKey() const = 0;
    // Zero, false or an empty string, unless a subclass overrides it.
    virtual T defaultValue() const { return {}; }
    // Read points to a virtual member, so the call lands in the override of the actual fetcher.
    // For BoolValueRC that is its GetBool.
    T GetValue() const { return (remoteConfigFetcher->*Read)(remoteKey(), defaultValue()); }

    T _value{};
    RemoteConfigOrigin _origin = RemoteConfigOrigin::Default;
};

using BoolValueRC = RemoteConfigValue<bool, &IRemoteConfigFetcher::GetBool>;
using FloatValueRC = RemoteConfigValue<float, &IRemoteConfigFetcher::GetFloat>;
using IntValueRC = RemoteConfigValue<int, &IRemoteConfigFetcher::GetInt>;
using LongValueRC = RemoteConfigValue<std::int64_t, &IRemoteConfigFetcher::GetLong>;
using StringValueRC = RemoteConfigValue<std::string, &IRemoteConfigFetcher::GetString>;

// Whether the framework's ads may start.
class ShowAdsRC : public BoolValueRC {
    // There is no defaultValue override, so the value is false before the first fetch, and false
    // is also the fallback handed to GetBool.
    std::string remoteKey() const override { return "showAds"; }
};

// Fetches from the platform's remote-configuration service, first when the project context initialises.
class RemoteConfigFetcherEngineRC : public engine::Injectable,
                                    public IRemoteConfigFetcher,
                                    public engine::IInitializable {
public:
    void Initialize() override { Fetch(); }
    RemoteConfigFetcherSignal& onFetchCompleted() override { return _onFetchCompleted; }
    void Fetch() override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

private:
    RemoteConfigFetcherSignal _onFetchCompleted;
};

}  // namespace rollcall
