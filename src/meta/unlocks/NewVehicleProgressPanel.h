#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/IHaveAppearAnimation.h"

namespace rollcall {

class ICountingSfxPlayer;
class IGiftOpenUISfxPlayer;
class NewVehicleProgressController;

// On the win window: fills the silhouette of the vehicle that the group unlocks, and reveals it when it is full.
// Its object needs a CanvasGroup.
class NewVehicleProgressPanel : public engine::Component, public IHaveAppearAnimation {
public:
    // One vehicle's pictures, and how far their rectangle lies from its anchors. A picture left out is the store's.
    struct VehicleData {
        std::string id;
        engine::Sprite* main = nullptr;
        engine::Sprite* outline = nullptr;
        engine::Sprite* overlay = nullptr;
        engine::Vec2 offsetMin{}, offsetMax{};

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    void Init();
    engine::Sequence AppearAnimation(engine::Sequence sequence = {}) override;

    NewVehicleProgressController* controller = nullptr;
    IGiftOpenUISfxPlayer* giftOpenUISfxPlayer = nullptr;
    ICountingSfxPlayer* countingSfxPlayer = nullptr;

private:
    void SetVehicle(const std::string& id, float oldPercent);
    void ShowPercent(float percent);
    engine::Sequence OpeningAnimation(engine::Sequence sequence);
    void Reveal();

    engine::TweenAnimation* _wobbleVehicleAnimation = nullptr;
    engine::Image* _rtOutline = nullptr;
    engine::Image* _rtOverlay = nullptr;
    engine::Image* _rtOverlayProgress = nullptr;
    engine::Image* _rtMain = nullptr;
    engine::Text* _txtProgress = nullptr;
    std::string _percentWord;  // what fills, before its share
    std::vector<VehicleData> _vehicles;
    engine::SceneObject* _comingSoon = nullptr;
    engine::ParticleSystem* _vfx = nullptr;
};

}  // namespace rollcall
