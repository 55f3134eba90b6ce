#pragma once

#include "framework/base/Controllers.h"

// Each of these acts once per start of the app, when it is constructed.
namespace rollcall {

class LastRunAppVersionSaveProperty;
class LevelNumSaveProperty;

// Tells whether the app has been updated since it last ran.
class LastRunAppVersionController : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }

    LastRunAppVersionSaveProperty* lastRunAppVersionSaveProperty = nullptr;

private:
    bool _isLastRunAppVersionLower = false;
};

// Backs the save file up after an update.
class SavesBackupController : public CoreController {
public:
    void Inject(engine::Injector& in) override { in(lastRunAppVersionController); }
    void Construct() override;

    LastRunAppVersionController* lastRunAppVersionController = nullptr;
};

// After the one update that the settings name, moves a player back to where that update's new levels begin.
class ResetProgressOfLoopedLevelsController : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    LastRunAppVersionController* lastRunAppVersionController = nullptr;
    LevelNumSaveProperty* levelNumSaveProperty = nullptr;
};

}  // namespace rollcall
