#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "gameplay/characters/Character.h"

namespace engine {
class Fields;
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class ObjectCreateController;
class PlayerCaptureController;
class PlayerVehicleController;

// An end game that starts with every seat filled, and goes on until the obstacles have emptied them all.
class RammingEndGameController : public DrivenEndGameController {
public:
    void Inject(engine::Injector& in) override;

    PlayerVehicleController* vehicleController = nullptr;
    Character::Factory* characterFactory = nullptr;
    PlayerCaptureController* captureController = nullptr;
    ObjectCreateController* objectCreateController = nullptr;

protected:
    void Charge(const EndGameView& view);

private:
    void FillSeats();
};

// Walls side by side, in a new order every time.
class WallsRow : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnStart() override;

    std::vector<engine::Transform*> _barriers;
};

class WallsEndGameView;

// The cheaper the walls that the player picks, the further he gets among the gems.
class WallsEndGameController : public EndGameControllerOf<WallsEndGameView, RammingEndGameController> {
public:
    void Run() override;
};

class WallsEndGameView : public EndGameViewOf<WallsEndGameController> {};

class WallsEndGameInstaller : public EndGameInstaller<WallsEndGameController> {};

}  // namespace rollcall
