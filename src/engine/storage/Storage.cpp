#include "engine/storage/Storage.h"

#include <cstring>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/internal/Descriptor.h"

namespace engine {
namespace {

// A handful of switches and counters take a few hundred bytes; a file far beyond that is none of ours.
constexpr size_t LargestPreferences = size_t{1} << 20;

// The system lets go of the lock however the process ends.
std::unique_ptr<Descriptor> Lock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto lock = std::make_unique<Descriptor>();
    if (error || !lock->Open(folder, O_RDONLY | O_DIRECTORY)) {
        throw FatalError(fmt::format("Cannot use the data folder {}: {}.", folder.string(),
                                     error ? error.message() : std::strerror(errno)));
    }
    if (::flock(lock->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("The game is already running on the data folder {}.", folder.string()));
    }
    return lock;
}

// A value of the wrong type is kept in a copy of the file and taken out of it, so that it is said once and the
// default stands from then on.
template <class T>
T GetPreference(std::string_view key, T value) {
    JsonStore& preferences = Service<Storage>().preferences;
    const Json* stored = preferences.Find(key);
    try {
        if (stored) FromJson(value, *stored, key);
    } catch (const ContentError& error) {
        preferences.KeepAside([file = preferences.file().string(), key = std::string(key),
                               why = std::string(error.what())](const std::filesystem::path& aside) {
            Log::Warning(
                "{}: the preference \"{}\" cannot be read ({}); it is kept in {} and reads as its default from "
                "now on.",
                file, key, why, aside.filename().string());
        });
        preferences.Remove(key);
    }
    return value;
}

}  // namespace

Storage::Storage()
    : _lock(Lock(Application::dataDir())),
      save(Application::dataDir() / "save.json"),
      preferences(Application::dataDir() / "prefs.json", LargestPreferences) {
    Engine::Current().On(Step::SaveRefusals, [this] {
        save.Report();
        preferences.Report();
    });
}

Storage::~Storage() = default;

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return GetPreference(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return GetPreference(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Service<Storage>().preferences.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Service<Storage>().preferences.Set(key, value);
}

}  // namespace engine
