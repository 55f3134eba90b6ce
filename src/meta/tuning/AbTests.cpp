/*
 * Turns the variant a player has been given into changes of the game's config switches. In each
 * test Process applies the one variant and returns its name, while SetAll moves all of that test's
 * switches together, which is how the base class's SetDefault and EnableAll are carried out.
 * Process sets just the switches its variant needs and leaves the others as they stand, so moving
 * between variants relies on the defaults being restored in between.
 */
#include "meta/tuning/AbTests.h"

#include <algorithm>

#include "engine/inject/Injector.h"
#include "gameplay/settings/GCGameConfigs.h"

namespace rollcall {

void GCAbTestController::Inject(engine::Injector& in) {
    AbTestController::Inject(in);
    in(gameConfigs);
}

AbTestController::SwitchCommandInfo GCAbTestController::SwitchCommand(std::string command, int lastVariant) {
    // A typed number is clamped to the test's variants: with a last variant of 2, 7 becomes 2 and
    // -1 becomes 0. lastVariant must not be negative, as std::clamp needs ordered bounds.
    return {std::move(command), "Switch between variants.",
            [lastVariant](int typed) { return std::clamp(typed, 0, lastVariant); }};
}

std::string AbTest_NewAdditions3::Process() {
    switch (variant()) {
        case Control: return "Control";
        case MultiEndingSequences: gameConfigs->enableEndGameVariants->SetValue(true); return "MultiEndingSequences";
        case AltLevels: gameConfigs->altLevelsWherePossible->SetValue(true); return "AltLevels";
        // A number without a case changes no switch and is reported as the bare number.
        default: return std::to_string(variant());
    }
}

void AbTest_NewAdditions3::SetAll(bool on) {
    gameConfigs->enableEndGameVariants->SetValue(on);
    gameConfigs->altLevelsWherePossible->SetValue(on);
}

std::string AbTest_AiSoundEnvy::Process() {
    switch (variant()) {
        case Control: return "Control";
        case AI: gameConfigs->gameComplexityTunerEnable->SetValue(true); return "AI";
        case Sound: gameConfigs->availableSounds->SetValue(true); return "Sound";
        case ChangingEnvironmentsEvery5Levels:
            gameConfigs->levelThemesStep->SetValue(LongThemesStep);
            return "ChangingEnvironmentsEvery5Levels";
        default: return std::to_string(variant());
    }
}

void AbTest_AiSoundEnvy::SetAll(bool on) {
    gameConfigs->gameComplexityTunerEnable->SetValue(on);
    gameConfigs->availableSounds->SetValue(on);
    // This switch is a number, so off means writing the usual step of 3 back, and on means 5.
    gameConfigs->levelThemesStep->SetValue(on ? LongThemesStep : UsualThemesStep);
}

std::string AbTest_NewAdditions::Process() {
    switch (variant()) {
        case Control: return "Control";
        case IncreaseSpeed: gameConfigs->vehicleDummiesUseAddVelocity2->SetValue(true); return "IncreaseSpeed";
        case FullTitleAdjustment: gameConfigs->excessCharacterToGem->SetValue(true); return "FullTitleAdjustment";
        case DisableShakeAndSlowMo:
            gameConfigs->shakeWhenTouchingBarrier->SetValue(false);
            gameConfigs->slowMoWhenTouchingBarrier->SetValue(false);
            return "DisableShakeAndSlowMo";
        default: return std::to_string(variant());
    }
}

void AbTest_NewAdditions::SetAll(bool on) {
    gameConfigs->vehicleDummiesUseAddVelocity2->SetValue(on);
    gameConfigs->excessCharacterToGem->SetValue(on);
    // These two are inverted, because the tried value is off: SetAll(true) disables shake and slow
    // motion, and SetAll(false) enables them again.
    gameConfigs->shakeWhenTouchingBarrier->SetValue(!on);
    gameConfigs->slowMoWhenTouchingBarrier->SetValue(!on);
}

std::string AbTest_NewAdditions2::Process() {
    switch (variant()) {
        case Control: return "Control";
        case BonusLevelNoRv:
            gameConfigs->bonusLevelsEnable->SetValue(true);
            // Written out although it is also the default, since this value is all that separates
            // the two bonus level variants.
            gameConfigs->bonusLevelsPlayThroughRv->SetValue(false);
            return "BonusLevelNoRv";
        case BonusLevelWithRv:
            gameConfigs->bonusLevelsEnable->SetValue(true);
            gameConfigs->bonusLevelsPlayThroughRv->SetValue(true);
            return "BonusLevelWithRv";
        case LevelBar: gameConfigs->seasonsProgressDisplayEnable->SetValue(true); return "LevelBar";
        default: return std::to_string(variant());
    }
}

void AbTest_NewAdditions2::SetAll(bool on) {
    gameConfigs->bonusLevelsEnable->SetValue(on);
    // With everything on, bonus levels take the form of BonusLevelWithRv, as one switch cannot
    // hold both variants.
    gameConfigs->bonusLevelsPlayThroughRv->SetValue(on);
    gameConfigs->seasonsProgressDisplayEnable->SetValue(on);
}

}  // namespace rollcall
