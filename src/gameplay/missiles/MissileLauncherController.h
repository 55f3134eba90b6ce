#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/streams/Routine.h"
#include "engine/streams/Subscription.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
class SceneObject;
class Spline;
class Transform;
}  // namespace engine

namespace rollcall {

class MissileLauncherDummy;
class MissileTarget;
class PlayerCaptureController;
class PlayerDefaultMoveAxisZController;
class PlayerKillController;
class PlayerRamController;
class VFXStack;
class VehicleDummy;

// Marks a template that flies as a rocket.
class Missile : public engine::Component {};

// While the player drives an armed vehicle, fires at each target that comes into reach straight ahead.
class MissileLauncherController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    void AddTarget(MissileTarget* target);
    void RemoveTarget(MissileTarget* target) { std::erase(_targets, target); }
    void OnChange(VehicleDummy* dummy);

    VFXStack* vfxStack = nullptr;
    PlayerRamController* playerRamController = nullptr;
    PlayerDefaultMoveAxisZController* playerMoveAxisZController = nullptr;

protected:
    virtual bool CanShoot(const MissileLauncherDummy& launcher) const = 0;
    // What flies, placed under the parent; null when there is nothing to fire.
    virtual engine::SceneObject* GetMissile(const MissileLauncherDummy& launcher, engine::Transform& parent) = 0;

private:
    void Scan(const MissileLauncherDummy& launcher);
    void LaunchMissile(const MissileLauncherDummy& launcher, MissileTarget* target);
    engine::Routine Fly(engine::Transform* missile, engine::Spline* path, MissileTarget* target, float speed);

    std::vector<MissileTarget*> _targets;
    engine::Subscription _everyUpdate;
};

// Fires the character of the launch seat, who is lost by it.
class MissileLauncherStickmanController : public MissileLauncherController {
public:
    void Inject(engine::Injector& in) override;

    PlayerCaptureController* captureController = nullptr;
    PlayerKillController* killController = nullptr;

private:
    bool CanShoot(const MissileLauncherDummy& launcher) const override;
    engine::SceneObject* GetMissile(const MissileLauncherDummy& launcher, engine::Transform& parent) override;
};

// Fires the vehicle's missile template, at no cost.
class MissileLauncherRocketController : public MissileLauncherController {
private:
    bool CanShoot(const MissileLauncherDummy&) const override { return true; }
    engine::SceneObject* GetMissile(const MissileLauncherDummy& launcher, engine::Transform& parent) override;
};

}  // namespace rollcall
