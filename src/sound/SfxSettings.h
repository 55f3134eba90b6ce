/*
 * Plain data: two groups of strings, one for the scene and one for the interface, filled through
 * Describe and checked by Verify. UiSfxController reads the ui group and makes each path a
 * one-shot, a loop or the music.
 */
#pragma once

#include <string>

#include "framework/settings/Settings.h"

namespace rollcall {

// The path of the audio event for each of the game's sounds. One that is left out is silent.
class SfxSettings : public Settings<SfxSettings> {
public:
    struct Scene {
        std::string vehicles;
        std::string characterCapture;
        std::string killAllCharacters;
        std::string gem;
        std::string hiwWall;
        std::string characterTower;
        std::string stairTouch;
        std::string glassShatter;
        std::string levelButton;
        std::string levelGate;
        std::string touchTrap;
        std::string slopeAcc;
        std::string confetti;
        std::string missileLaunch;
        std::string missileExplosion;

        void Describe(engine::Fields& f);
    };

    struct UI {
        std::string button;
        std::string levelWin;
        std::string levelFail;
        std::string giftOpen;
        std::string giftShake;
        std::string upgradeLevelUp;
        std::string counting;
        std::string multiplierTick;
        std::string bgm;

        void Describe(engine::Fields& f);
    };

    // A new path needs a member in its group and an entry in that group's Describe; this one
    // covers only the two groups.
    void Describe(engine::Fields& f) override;
    void Verify() override;

    Scene scene;
    UI ui;
};

}  // namespace rollcall
