/*
 * Declares the game's signals as types, so that the type itself is the key under which the hub
 * finds a signal and its base fixes what a listener receives. The outer structs only group the
 * names. Two signals with the same payload, such as NextVehicle and PrevVehicle, stay distinct
 * because each is a type of its own.
 */
#pragma once

#include "signals/ASignal.h"

namespace engine {
// Signals carry pointers, so forward declarations are enough here; a listener that uses the object
// includes its header.
class Collider;
}  // namespace engine

namespace rollcall {

class Barrier;
class Brick;
class Character;
class EndGameMultiplier;
class StoreVehicleButton;
class Trap;
class VehicleDummy;

// The game's scene-wide signals: hub->Get<GCSgnl::PlayerSignals::NextVehicle>().
struct GCSgnl {
    struct PlayerSignals {
        struct Start : ASignal<> {};
        struct Accelerate : ASignal<> {};
        struct CaptureCharacter : ASignal<Character*> {};
        struct NoSpaceToCaptureCharacter : ASignal<Character*> {};
        // Every loss is followed by exactly one of these two.
        struct KillCharacters : ASignal<> {};
        struct AllCharactersKilled : ASignal<> {};
        // Each carries the new live vehicle.
        struct NextVehicle : ASignal<VehicleDummy*> {};
        struct PrevVehicle : ASignal<VehicleDummy*> {};
        struct Disassemble : ASignal<> {};
    };

    // The payload is the thing touched, not the vehicle that touched it.
    struct VehicleDummySignals {
        struct TouchBrick : ASignal<Brick*> {};
        struct TouchBarrier : ASignal<Barrier*> {};
        struct BrokeBarrier : ASignal<Barrier*> {};
        struct TouchTrap : ASignal<Trap*> {};
        struct TouchCharacter : ASignal<Character*> {};
        struct MissileLaunch : ASignal<> {};
        struct MissileExplosion : ASignal<> {};
    };

    struct DeadZoneSignals {
        struct Touch : ASignal<engine::Collider*> {};
    };

    // Both values of Slope are floats, so swapping them still compiles.
    struct LevelItemSignals {
        // The boost, then its duration.
        struct Slope : ASignal<float, float> {};
    };

    struct GCLevelItemSignals {
        struct ButtonPress : ASignal<> {};
    };

    struct EndGameSignals {
        struct Prepare : ASignal<> {};
        struct Complete : ASignal<> {};
        struct CharacterStand : ASignal<> {};
        struct TouchMultiplier : ASignal<EndGameMultiplier*> {};
    };

    struct StoreWindow {
        struct ClickButtonVehicle : ASignal<StoreVehicleButton*> {};
    };
};

}  // namespace rollcall
