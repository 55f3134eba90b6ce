/*
 * Defines each signal as a type of its own, which is the key that a hub looks it up by. The outer
 * structs only group the names, and the base class of a signal fixes what its listeners receive.
 * Senders and listeners therefore share nothing but this header and the hub.
 */
#pragma once

#include "signals/SignalHub.h"

namespace engine {
// Declarations are enough here, as the signals carry these types only by pointer.
class VirtualCamera;
}

namespace rollcall {

class ISoftCurrencyPicker;
class IUIWindow;
class Level;
class LevelItem;
class SoftCurrency3D;
class State;

// Gives the level signals one payload. Each signal derived from it is still a distinct type, so
// Win and Fail can be listened to separately though both carry a Level.
class TheSignalLevel : public ASignal<Level*> {};

// The framework's scene-wide signals: hub->Get<QJSgnl::LevelSignals::Win>().
struct QJSgnl {
    struct LevelSignals {
        struct Ready : TheSignalLevel {};
        struct Play : TheSignalLevel {};
        struct Finish : TheSignalLevel {};
        struct Win : TheSignalLevel {};
        struct Fail : TheSignalLevel {};
        struct Next : TheSignalLevel {};
        struct Restart : TheSignalLevel {};
        struct Skip : TheSignalLevel {};
    };

    struct StateMachineSignals {
        struct Switch : ASignal<State*> {};
    };

    struct ITransitionOverlaySignals {
        struct ShowStart : ASignal<> {};
        struct ShowComplete : ASignal<> {};
        struct HideStart : ASignal<> {};
        struct HideComplete : ASignal<> {};
    };

    struct IUIWindowSignals {
        // ShowStart and HideComplete enclose the whole time a window is visible, animations
        // included; the idle interstitial relies on that pair.
        struct Created : ASignal<IUIWindow*> {};
        struct ShowStart : ASignal<IUIWindow*> {};
        struct ShowComplete : ASignal<IUIWindow*> {};
        struct HideStart : ASignal<IUIWindow*> {};
        struct HideComplete : ASignal<IUIWindow*> {};
    };

    // Each carries whether the switch is now on.
    struct UserSettingsSignals {
        struct SwitchMusic : ASignal<bool> {};
        struct SwitchSounds : ASignal<bool> {};
        struct SwitchHaptic : ASignal<bool> {};
    };

    struct LevelItemSignals {
        struct Destroy : ASignal<LevelItem*> {};
    };

    struct SoftCurrencySignals {
        struct Pick : ASignal<SoftCurrency3D*, ISoftCurrencyPicker*> {};
    };

    struct ReviveSignals {
        struct Apply : ASignal<> {};
        struct Cancel : ASignal<> {};
    };

    struct VirtualCameraSignals {
        // The previous camera, then the new one.
        struct Switch : ASignal<engine::VirtualCamera*, engine::VirtualCamera*> {};
    };
};

}  // namespace rollcall
