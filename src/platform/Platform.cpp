#include "platform/Platform.h"

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentContext.h"
#include "engine/core/Error.h"
#include "engine/storage/PlainFile.h"
#include "platform/LocalHost.h"
#include "platform/LocalServices.h"

namespace platform {
namespace {

using engine::Json;

// A channel, a device id and a few remote values; a file far beyond that is none of ours.
constexpr size_t LargestFile = size_t{1} << 20;

// Without a file the content's "platform" is read, and if that is absent an empty object is used.
// Failures to read or parse leave as a ContentError, the type that Start promises.
LocalSettings ReadSettings(const std::optional<std::filesystem::path>& file) {
    const std::string name = file ? file->string() : "platform.json";
    std::string text;
    try {
        // A refusal names the file already, the content's as well.
        text = file ? engine::ReadPlainFile(*file, LargestFile) : engine::Content::Read("platform").value_or("{}");
    } catch (const engine::FatalError& error) {
        throw engine::ContentError(error.what());
    }
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const engine::ContentError& error) {
        throw engine::ContentError(name + ": " + error.what());
    }
    LocalSettings settings;
    engine::ContentContext strict;
    engine::FieldCodec<LocalSettings>::Read(settings, engine::FieldSource(json, strict, name));
    return settings;
}

template <class T>
T Convert(const Json& value, T defaultValue) {
    try {
        // Text is parsed as JSON first, so "12" gives the int 12, while text that does not parse
        // throws and leaves defaultValue as it came.
        engine::FromJson(defaultValue, value.isString() ? Json::Parse(value.string()) : value, "");
    } catch (const engine::ContentError&) {
        // The default stands.
    }
    return defaultValue;
}

}  // namespace

void Start(const std::optional<std::filesystem::path>& file) {
    // Read before anything is replaced, so broken settings leave the Platform as it was. A later
    // Start destroys the earlier objects, so pointers to them must not be kept across it.
    const LocalSettings settings = ReadSettings(file);
    Platform& platform = Current();
    platform.deviceId = settings.deviceId;
    platform.publisher = std::make_unique<LocalPublisher>(settings);
    platform.host = std::make_unique<LocalHost>(settings);
    platform.remoteConfig = std::make_unique<LocalRemoteConfig>(settings);
    platform.analytics = std::make_unique<LocalAnalytics>();
    platform.haptics = std::make_unique<LocalHaptics>();
}

Platform& Current() {
    return engine::Service<Platform>();
}

bool As(const Json& value, bool defaultValue) {
    return Convert(value, defaultValue);
}

int As(const Json& value, int defaultValue) {
    return Convert(value, defaultValue);
}

std::int64_t As(const Json& value, std::int64_t defaultValue) {
    return Convert(value, defaultValue);
}

float As(const Json& value, float defaultValue) {
    return Convert(value, defaultValue);
}

// Text is returned unparsed, so "12" stays "12". The number 12 is dumped to the same text, and
// only null gives the default.
std::string As(const Json& value, const std::string& defaultValue) {
    return value.isNull() ? defaultValue : value.isString() ? value.string() : value.Dump();
}

}  // namespace platform
