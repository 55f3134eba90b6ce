#pragma once

#include <array>
#include <string>

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"
#include "gameplay/settings/GameSettings.h"

namespace engine {
class Camera;
class Injector;
}  // namespace engine

namespace rollcall {

class GCGameConfigs;
class PopUpView;
class PopUpsController;

// Pops up "+n" over the vehicle after each burst of captures, and "FULL" for each one who finds no seat. Pop-ups in
// flight together each rise in a lane of their own.
class CaptureEffectController : public GCController, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;

    void PopUpPlus(int amount);
    void PopUpFull();
    void PopUpMove(PopUpView* popUp);

    PopUpsController* popUpsController = nullptr;
    engine::Camera* mainCamera = nullptr;
    GCGameConfigs* gameConfigs = nullptr;

private:
    struct Lane {
        PopUpView* popUp = nullptr;
        float since = 0;
    };
    static constexpr int LaneCount = 6;

    void PopUpText(std::string text, const GameplaySettings::CapturePopUp& style);
    bool InFlight(const Lane& lane) const;
    void TakeLane(PopUpView* popUp);

    float _addTimestamp = 0;
    int _plusCount = 0;
    std::array<Lane, LaneCount> _lanes{};
};

}  // namespace rollcall
