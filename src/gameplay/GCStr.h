/*
 * Keeps the strings that must match between code and content in one place, so that a misspelt name
 * fails to compile instead of failing to match. Names inherited from QJStr are reached through
 * GCStr too.
 */
#pragma once

#include "framework/QJStr.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/items/TrackItems.h"

namespace rollcall {

// The names that the game's code and content share.
struct GCStr : QJStr {
    // GCControllerSwitchableByState switches on at Play and off at Finish or End.
    static constexpr const char* Play = "Play";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* End = "End";

    static constexpr const char* ChangeVFX = "ChangeVFX";
    static constexpr const char* WallBreakVFX = "WallBreakVFX";
    static constexpr const char* TouchTrapVFX = "TouchTrapVFX";
    static constexpr const char* TankMuzzleVFX = "TankMuzzleVFX";
    static constexpr const char* MissileExplosionVFX = "MissileExplosionVFX";
    static constexpr const char* ConfettiVFX = "ConfettiVFX";
    static constexpr const char* SpeedWindVFX = "SpeedWindVFX";

    static constexpr const char* Denomination = "Denomination";
    static constexpr const char* GemMagnet = "GemMagnet";

    static constexpr const char* Destructed = "Destructed";
    // Within this struct the name means the string; the class of that name needs its namespace in
    // front.
    static constexpr const char* Barrier = "Barrier";
    static constexpr const char* Ground = "Ground";

    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* Default = "Default";
    static constexpr const char* AxisX = "AxisX";

    static constexpr const char* Items = "Items";
    static constexpr const char* TwoWalls = "TwoWalls";
    static constexpr const char* Glass = "Glass";

    static constexpr const char* Gift = "Gift";
    static constexpr const char* Store = "Store";

    // In this group the constant's name and its text differ: the prefix Placement_ is not part of
    // the string.
    static constexpr const char* Placement_Booster_Magnet = "Booster_Magnet";
    static constexpr const char* Placement_Booster_Diamonds = "Booster_Diamonds";
};

}  // namespace rollcall
