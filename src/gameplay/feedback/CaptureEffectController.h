#pragma once

#include <limits>
#include <string>

#include "engine/core/Object.h"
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
class TextPopUpView;

// Pops up "+n" over the vehicle after a burst of captures, and "FULL" for those who find no seat.
class CaptureEffectController : public GCController, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;

    void PopUpPlus(int amount);
    void PopUpFull();
    // Over the vehicle, `lift` canvas units higher.
    void PopUpMove(PopUpView* popUp, float lift = 0);

    PopUpsController* popUpsController = nullptr;
    engine::Camera* mainCamera = nullptr;
    GCGameConfigs* gameConfigs = nullptr;

private:
    TextPopUpView* PopUpText(std::string text, const GameplaySettings::CapturePopUp& style, float lift = 0);

    float _addTimestamp = 0;
    float _fullTimestamp = -std::numeric_limits<float>::infinity();
    int _plusCount = 0;
    // The "+n" that is rising, what it says, when it came and the screen height it came at.
    engine::Ref<TextPopUpView> _plus;
    int _plusShown = 0;
    float _plusTimestamp = 0;
    float _plusStart = 0;
};

}  // namespace rollcall
