#pragma once

#include "engine/audio/Audio.h"
#include "sound/SfxController.h"
#include "sound/StepPitchingSfx.h"

namespace rollcall {

class Barrier;
class BonusLevelsModel;
class GCGameConfigs;
class VehicleDummy;
class VehicleDummyController;

// The sounds of the run, played in answer to its signals.
class SceneSfxController : public SfxController, public engine::ITickable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    BonusLevelsModel* bonusLevelsModel = nullptr;
    VehicleDummyController* vehicleDummyController = nullptr;
    GCGameConfigs* gameConfigs = nullptr;

private:
    template <class Signal>
    void PlayOn(const std::string& event);
    template <class Signal>
    void QueueOn(StepPitchingSfx& sound, int amount = 1);

    void SetUpSeries();
    void OnStart();
    void OnTouchBarrier(Barrier* barrier);
    void SetUpVehicleLoop();
    void HumFor(bool wanted);
    void OnSwitchSounds(bool on);
    void FollowVehicle(VehicleDummy* dummy);
    int SoundEventParamOf(const VehicleDummy& dummy) const;

    StepPitchingSfx _characterTower;
    StepPitchingSfx _stairTouch;
    StepPitchingSfx _gem;
    engine::AudioInstance _vehicleLoop;
    std::optional<engine::AudioParameterId> _vehicleParameter;
    bool _humWanted = false;  // the run has a hum, whether or not the switch lets it be heard
};

}  // namespace rollcall
