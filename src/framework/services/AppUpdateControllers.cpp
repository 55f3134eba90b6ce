#include "framework/services/AppUpdateControllers.h"

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "framework/AppVersion.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

void LastRunAppVersionController::Inject(engine::Injector& in) {
    in(lastRunAppVersionSaveProperty);
}

void LastRunAppVersionController::Construct() {
    _isLastRunAppVersionLower =
        AppVersion::Compare(lastRunAppVersionSaveProperty->value(), AppVersion::version()) == AppVersion::LOWER;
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
    const int target = settings.resetProgressToLevel - 1;
    if (target < 0 || target > std::ssize(settings.levelsCollection->levelsRef())) {
        engine::Log::Error("Can't reset to level {}. It isn't levels' range.", target);
        return;
    }
    if (target >= levelNumSaveProperty->value()) {
        engine::Log::Info("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->setValue(target);
    engine::Log::Info("Resetting is done.");
}

}  // namespace rollcall
