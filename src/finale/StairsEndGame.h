#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/inject/Phases.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"

namespace engine {
class Collider;
class Fields;
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class Character;
class PlayerCaptureController;
class PlayerFinishView;
class PlayerVehicleController;

// One step. Its front sensor makes the tower leave a character behind; its touch sensor raises the multiplier.
class StairMultiplier : public EndGameMultiplier {
public:
    void Describe(engine::Fields& f) override;
    engine::Collider* frontSensor() const { return _frontSensor; }

    // Makes it this many steps high.
    void SetNumInRow(float numInRow);
    engine::Tween AnimateNumInRow(float numInRow, float duration);
    // Leaves only the sensors.
    void DisableVisual();

private:
    bool IsPass(const engine::Collider* col) const override;

    engine::Collider* _frontSensor = nullptr;
    float _defaultHeight = 1.5f;
};

class StairsEndGameView;

// The characters stack into a tower and run up a staircase, one of them staying behind on every step.
class StairsEndGameController : public EndGameControllerOf<StairsEndGameView, EndGameController>,
                                public engine::IFixedTickable {
public:
    void Inject(engine::Injector& in) override;
    void Run() override;
    void FixedTick() override;

    PlayerCaptureController* captureController = nullptr;
    PlayerVehicleController* playerVehicleController = nullptr;

private:
    engine::Sequence JumpOntoTower(Character* character, int index);
    void OnTowerBuilt();
    void StartClimb();
    void LeaveBottomCharacter();
    bool IsTall() const;

    std::vector<Character*> _tower;  // from the bottom up
    bool _enabled = false;
    int _stair = 0;
};

class StairsEndGameView : public EndGameViewOf<StairsEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    // Builds the staircase; its last step cannot be seen.
    void Create(int amount, bool animate);
    PlayerFinishView& playerFinishView() const { return *_playerFinishView; }

private:
    PlayerFinishView* _playerFinishView = nullptr;
    StairMultiplier* _stairTemplate = nullptr;
    engine::Transform* _stairsContainer = nullptr;
    float _stepZ = 2;
    float _comboStart = 1;
    float _comboStep = 0.1f;
    engine::Transform* _bottom = nullptr;
    std::vector<engine::Color> _stepColors;
};

class StairsEndGameInstaller : public EndGameInstaller<StairsEndGameController> {};

}  // namespace rollcall
