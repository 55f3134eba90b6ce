#pragma once

#include <vector>

#include "framework/tuner/GameComplexityTuner.h"
#include "gameplay/GCController.h"

namespace rollcall {

class Character;
class PlayerCaptureController;
class SoftCurrency3D;

// Scores one aspect of the run for the difficulty tuner, with which it registers itself.
class WatcherGCT : public GCController, public IWatcherGameComplexityTuner {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    GameComplexityTunerCalculateController* calculateController = nullptr;

protected:
    virtual void OnLevelReady(Level*) {}
    // More than was possible logs an error and counts as full marks.
    static Points Checked(float collected, float possible);
};

// The characters touched, with or without a seat for them, out of those that could have been.
class CharacterWatcherGCT : public WatcherGCT {
public:
    static constexpr float PointPerCaptureCharacter = 2;

    void Inject(engine::Injector& in) override;
    void Construct() override;
    Points GetPoints() override;

    PlayerCaptureController* playerCaptureController = nullptr;

private:
    void OnLevelReady(Level* level) override;

    std::vector<Character*> _allCharacters;
    std::vector<Character*> _touchedCharacters;
};

// The gems picked up, out of those that the level began with.
class GemWatcherGCT : public WatcherGCT {
public:
    static constexpr float PointPerGem = 1;

    void Construct() override;
    Points GetPoints() override;

private:
    void OnLevelReady(Level* level) override;
    void OnPick(SoftCurrency3D* gem);

    std::vector<SoftCurrency3D*> _all;
    std::vector<SoftCurrency3D*> _picked;
};

}  // namespace rollcall
