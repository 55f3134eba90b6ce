#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "framework/settings/Settings.h"

namespace engine {
class Fields;
class Material;
}  // namespace engine

namespace rollcall {

class VehicleMode;

// The ladder's rungs, lowest first, and the speeds that all vehicles share.
class VehicleSettings : public Settings<VehicleSettings> {
public:
    void Describe(engine::Fields& f) override;
    // A vehicle's picture on its rung; null if it stands on none.
    engine::Sprite* FindIcon(const std::string& vehicleId) const;

    std::vector<VehicleMode*> modes;
    float defaultSpeed = 8;
    float slideSpeedX = 220;
    float slideSpeedY = 620;
    float maxVelX = 30;
    float maxVelY = 30;
};

// The capture pop-ups' looks, the defaults of the game's switches, and which end game follows which rung.
class GameplaySettings : public Settings<GameplaySettings> {
public:
    struct CapturePopUp {
        float fontSize = 0;
        engine::Color color;

        void Describe(engine::Fields& f);
    };

    struct Tweaks {
        bool shakeWhenTouchingBarrier = false;
        bool slowMoWhenTouchingBarrier = false;
        bool useVehicleDummyAddVelocity2 = false;
        bool excessCharacterToGem = false;
        bool fullscreenGiftWindow = false;
        bool altLevelsWherePossible = false;
        bool enableVehicleSounds = false;

        void Describe(engine::Fields& f);
    };

    struct EndGames {
        struct EndGame {
            std::vector<VehicleMode*> vehicleModes;
            engine::AssetRef variantTemplate;

            void Describe(engine::Fields& f);
        };

        bool enableVariants = false;
        engine::AssetRef defaultVariant;
        std::vector<EndGame> variants;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;

    CapturePopUp plusNPopUp;
    CapturePopUp fullPopUp;
    Tweaks tweaks;
    EndGames endGames;
};

// The two materials that the game recolours: the ground by the theme, the characters by the roulette.
class MaterialSettings : public Settings<MaterialSettings> {
public:
    void Describe(engine::Fields& f) override;

    engine::AssetRef groundMaterial;
    engine::Material* characterMaterial = nullptr;
};

// How a camera could frame the start, the run and its end.
class CameraSettings : public Settings<CameraSettings> {
public:
    void Describe(engine::Fields& f) override;

    float startMultiplier = 0;
    engine::Vec3 startAngles;
    float playMultiplier = 0;
    engine::Vec3 playAngles;
    float endMultiplier = 0;
    engine::Vec3 endAngles;
    float animationDuration = 0.5f;
    engine::Ease animationEase = engine::Ease::OutQuad;
};

}  // namespace rollcall
