/*
 * Compares the version stored by the last run with the running one, and lets two other controllers
 * act on the answer: one backs up the save file, the other moves the level number back.
 * LastRunAppVersionController must be constructed before them, because its flag is false until
 * then and both would do nothing.
 */
#include "framework/services/AppUpdateControllers.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/AppVersion.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {
namespace {

// Whether the comparison can read the text as a version, asked without its complaint: three numbers and dots.
bool IsVersion(std::string_view text) {
    // "1.2.3" is cut into "1", "2" and "3". "1.2" fails because its third part is empty, and
    // "1.2.3b" because the parse stops before the end of "3b".
    for (int part = 0; part < 3; ++part) {
        const std::string_view number = text.substr(0, text.find('.'));
        // The last part may have no dot after it, so the cut is capped at what is left:
        // remove_prefix must not go past the end.
        text.remove_prefix(std::min(number.size() + 1, text.size()));
        int ignored = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), ignored);
        if (error != std::errc() || end != number.data() + number.size()) return false;
    }
    return true;
}

}  // namespace

void LastRunAppVersionController::Inject(engine::Injector& in) {
    in(lastRunAppVersionSaveProperty);
}

void LastRunAppVersionController::Construct() {
    const std::string last = lastRunAppVersionSaveProperty->value();
    const engine::JsonStore& save = engine::Service<engine::Storage>().save;
    const std::string key = lastRunAppVersionSaveProperty->key();
    const std::string from = fmt::format("{}: \"{}\"", save.file().string(), key);
    // This must come before setValue below, which makes the stored version equal to the running
    // one. With no entry in the file the property defaults to the running version, so a first
    // start does not count as an update.
    _isLastRunAppVersionLower = AppVersion::Compare(last, AppVersion::version(), from) == AppVersion::LOWER;
    // Overwritten below, so said here, once.
    if (!IsVersion(last)) {
        // The warning quotes the file's own entry, since `last` may be empty when that entry could
        // not be read.
        const engine::Json* stored = save.Find(key);
        engine::Log::Warning("{} held {}, which is no version; it now holds {}.", from,
                             stored ? engine::Log::Excerpt(stored->Dump()) : "nothing", AppVersion::version());
    }
    lastRunAppVersionSaveProperty->setValue(AppVersion::version());
}

void SavesBackupController::Construct() {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) return;
    engine::Log::Info("Last run version is lower. Creating backup...");
    engine::Service<engine::Storage>().save.CreateBackup();
}

void ResetProgressOfLoopedLevelsController::Inject(engine::Injector& in) {
    in(lastRunAppVersionController, levelNumSaveProperty);
}

void ResetProgressOfLoopedLevelsController::Construct() {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        engine::Log::Info("No need to reset progress.");
        return;
    }
    const auto& settings = GameCoreSettings::def()->levelsSettings;
    if (AppVersion::version() != settings.resetProgressForAppVersion) {
        engine::Log::Error(
            "Reset progress for app version in GameCoreSettings is not the same. "
            "Set correct version or disable the feature");
        return;
    }

    engine::Log::Info("Resetting progress for looped levels...");
    // The setting counts levels from 1 and the saved number from 0, so level 31 becomes 30. A
    // setting of 0 becomes -1 and is refused.
    const int target = settings.resetProgressToLevel - 1;
    if (target < 0 || target > std::ssize(settings.levelsCollection->levelsRef())) {
        engine::Log::Error("Can't reset to level {}. It isn't levels' range.", target);
        return;
    }
    // The player is only ever moved back: with a target of 30, a saved 45 becomes 30, while 30 or
    // 12 stays.
    if (target >= levelNumSaveProperty->value()) {
        engine::Log::Info("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->setValue(target);
    engine::Log::Info("Resetting is done.");
}

}  // namespace rollcall
