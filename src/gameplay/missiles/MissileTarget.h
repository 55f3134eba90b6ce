#pragma once

#include "engine/core/Math.h"
#include "framework/base/CoreBehaviour.h"
#include "gameplay/barriers/DestructibleCrashController.h"

namespace engine {
class Fields;
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class Destructible;
class MissileLauncherController;
class PlayerRamController;
class Wall;

// Something an armed vehicle fires at, when it comes within "_aimMinMaxX" of the target's own x.
class MissileTarget : public CoreBehaviour {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;
    virtual void Explode(engine::Vec3 explosionPosition) = 0;

    const engine::Transform& aim() const { return *_aim; }
    engine::Vec2 aimMinMaxX() const { return _aimMinMaxX; }

    MissileLauncherController* missileLauncherController = nullptr;

protected:
    void OnDestroy() override;

    Blast _blast;

private:
    engine::Transform* _aim = nullptr;
    engine::Vec2 _aimMinMaxX;
};

// Beside a Wall: a hit breaks it and sends every brick flying.
class WallMissileTarget : public MissileTarget {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Inject(engine::Injector& in) override;
    void Explode(engine::Vec3 explosionPosition) override;
    Wall* wall() const;

    PlayerRamController* playerRamController = nullptr;

private:
    engine::Vec2 _destroyDelayMinMax{0.5f, 1.5f};
};

// Beside a Destructible: a hit blows it to pieces.
class DestructibleMissileTarget : public MissileTarget {
public:
    void Verify() override;
    void Inject(engine::Injector& in) override;
    void Explode(engine::Vec3 explosionPosition) override;
    Destructible* destructible() const;

    DestructibleCrashController* destructibleCrashController = nullptr;
};

}  // namespace rollcall
