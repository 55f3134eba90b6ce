#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "finale/FlightEndGame.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class EndGameMultiplier;
class SignalHub;

// Holds gems, or a factor for all the gems collected so far.
class RhombusMultiplier : public GemsMultiplier {
public:
    bool containsGems() const { return _containsGems; }
    void SetAsContainsGems(bool value) { _containsGems = value; }

private:
    bool _containsGems = true;
};

// Rhombuses across the track, of which one may be the factor "_x".
class RhombusMatrix : public PayoutGroup {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override { VerifyRanges(_gemRanges); }
    using engine::Component::Construct;
    void Construct(SignalHub* hub);

private:
    std::vector<engine::IVec2> _gemRanges;
    float _x = -1;
    float _xChance = 0.5f;
};

class RhombusEndGameView;

// The vehicle steers both ways through groups of rhombuses, until the obstacles have taken everyone.
class RhombusEndGameController : public FlightEndGameController<RhombusEndGameView> {
public:
    void Run() override;

private:
    int Payout(const EndGameMultiplier& item) const override;
};

class RhombusEndGameView : public EndGameViewOf<RhombusEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    FakeFog fakeFog;
};

class RhombusEndGameInstaller : public EndGameInstaller<RhombusEndGameController> {};

}  // namespace rollcall
