/*
 * Turns what happens in a level into pairs of collected and possible points. The base class
 * registers with the calculate controller and subscribes to the level's Ready signal; the
 * subclasses then take stock of the level in OnLevelReady, gather touches or pickups from signals,
 * and work out the score when GetPoints is called.
 */
#include "meta/tuning/Watchers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/Level.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"

namespace rollcall {

void WatcherGCT::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(calculateController);
}

void WatcherGCT::Construct() {
    calculateController->RegisterWatcher(this);
    // OnLevelReady is virtual, so this one subscription reaches the override of each subclass. A
    // subclass with its own Construct must therefore call this one.
    hub->Get<QJSgnl::LevelSignals::Ready>().On(this, &WatcherGCT::OnLevelReady);
}

WatcherGCT::Points WatcherGCT::Checked(float collected, float possible) {
    // 8 of 12 passes unchanged, while 14 of 12 is logged and comes back as 12 of 12.
    if (collected <= possible) return {collected, possible};
    engine::Log::Error("Collected should be less or equal to Possible. collected: {}, possible: {}", collected,
                       possible);
    return {possible, possible};
}

void CharacterWatcherGCT::Inject(engine::Injector& in) {
    WatcherGCT::Inject(in);
    in(playerCaptureController);
}

void CharacterWatcherGCT::Construct() {
    WatcherGCT::Construct();
    // Both signals feed one list, so a character counts as touched even if the vehicle had no room
    // for it.
    const auto touched = [this](Character* character) { _touchedCharacters.push_back(character); };
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().On(touched);
    hub->Get<GCSgnl::PlayerSignals::NoSpaceToCaptureCharacter>().On(touched);
}

void CharacterWatcherGCT::OnLevelReady(Level* level) {
    _allCharacters = level->GetComponentsInChildren<Character>(engine::Inactive::Include);
    // Characters already aboard when the level is ready were never there to be caught, so they
    // must not count as missed.
    for (Character* aboard : playerCaptureController->characters) std::erase(_allCharacters, aboard);
}

WatcherGCT::Points CharacterWatcherGCT::GetPoints() {
    // Missed are those still alive, active in the scene and untouched. The destroyed test comes
    // first, so that object() is not asked of a destroyed character.
    const auto missed = std::ranges::count_if(_allCharacters, [this](Character* character) {
        return !character->isDestroyed() && character->object().activeInHierarchy() &&
               std::ranges::count(_touchedCharacters, character) == 0;
    });
    const auto touched = std::ssize(_touchedCharacters);
    // Touched characters stand on both sides: 4 touched and 2 missed give 8 of 12.
    return Checked(PointPerCaptureCharacter * static_cast<float>(touched),
                   PointPerCaptureCharacter * static_cast<float>(touched + missed));
}

void GemWatcherGCT::Construct() {
    WatcherGCT::Construct();
    hub->Get<QJSgnl::SoftCurrencySignals::Pick>().On(
        [this](SoftCurrency3D* gem, ISoftCurrencyPicker*) { OnPick(gem); });
}

void GemWatcherGCT::OnLevelReady(Level* level) {
    _all = level->GetComponentsInChildren<SoftCurrency3D>(engine::Inactive::Include);
}

// Gems that were not in the level when it became ready are ignored, which keeps the picked ones
// within the possible total.
void GemWatcherGCT::OnPick(SoftCurrency3D* gem) {
    // A gem that went into the pool can come out, and be picked up, again.
    if (std::ranges::count(_all, gem) > 0 && std::ranges::count(_picked, gem) == 0) _picked.push_back(gem);
}

WatcherGCT::Points GemWatcherGCT::GetPoints() {
    return Checked(PointPerGem * static_cast<float>(_picked.size()), PointPerGem * static_cast<float>(_all.size()));
}

}  // namespace rollcall
