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

class SignalHub;

class RingMultiplier : public GemsMultiplier {};

// Rings above one another, each with its number of gems.
class RingsCol : public PayoutGroup {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override { VerifyRanges(_xRanges); }
    using engine::Component::Construct;
    void Construct(SignalHub* hub);

private:
    std::vector<engine::IVec2> _xRanges;
};

class RingsEndGameView;

// The vehicle steers up and down through columns of rings, until the obstacles have taken everyone.
class RingsEndGameController : public FlightEndGameController<RingsEndGameView> {
public:
    void Run() override;
};

class RingsEndGameView : public EndGameViewOf<RingsEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    FakeFog fakeFog;
};

class RingsEndGameInstaller : public EndGameInstaller<RingsEndGameController> {};

}  // namespace rollcall
