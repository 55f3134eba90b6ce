#pragma once

#include "gameplay/GCStr.h"
#include "gameplay/movement/PlayerMoveController.h"

namespace engine {
class Injector;
class SceneObject;
}  // namespace engine

namespace rollcall {

class GCGameConfigs;

// Drives the player along the track, with a boost from slopes.
class PlayerMoveAxisZController : public PlayerMoveController {
public:
    void Inject(engine::Injector& in) override;
    // As written in the last step.
    float speed() const { return _speed; }
    // Ignored while a boost is running.
    virtual void Accelerate(float value, float duration);

    engine::SceneObject* speedWindVFX = nullptr;
    GCGameConfigs* gameConfigs = nullptr;

protected:
    virtual float GetSpeed() const = 0;

    float _accelerate = 0;
    float _vehicleAddVelocity = 0;

private:
    void ActivateInternal() override;
    void DeactivateInternal() override;
    void ValidateInternal() override;
    void Tick(float dt) override;

    float _speed = 0;
};

// Up to the finish line: the base speed, the vehicle's bonus and the boost.
class PlayerDefaultMoveAxisZController : public PlayerMoveAxisZController {
private:
    float GetSpeed() const override;
};

// Past the finish line: whatever speed the end game sets before it switches this on.
class PlayerEndGameMoveAxisZController : public PlayerMoveAxisZController {
public:
    void SetSpeed(float value) { _endGameSpeed = value; }

private:
    void SetActivationStates() override { AddDeactivationStates({GCStr::End}); }
    float GetSpeed() const override { return _endGameSpeed; }

    float _endGameSpeed = 0;
};

}  // namespace rollcall
