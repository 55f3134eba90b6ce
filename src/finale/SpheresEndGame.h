#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "finale/FlightEndGame.h"
#include "finale/WallsEndGame.h"
#include "framework/currency/SoftCurrency3D.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class Destructible;
class SignalHub;

// Beside a Destructible: spills its number of gems when that is broken.
class SphereMultiplier : public GemsMultiplier {
public:
    void Verify() override;
    Destructible* destructible() const;
};

// Spheres across the track, each with its number of gems.
class SpheresMatrix : public PayoutGroup {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override { VerifyRanges(_gemRanges); }
    using engine::Component::Construct;
    void Construct(SignalHub* hub);

private:
    std::vector<engine::IVec2> _gemRanges;
};

class SpheresEndGameView;

// The vehicle smashes through spheres full of gems.
class SpheresEndGameController : public EndGameControllerOf<SpheresEndGameView, RammingEndGameController> {
public:
    void Inject(engine::Injector& in) override;
    void Run() override;
    void OnMultiplierDestruct(Destructible* destructible);

    SoftCurrency3D::Factory* softCurrencyFactory = nullptr;
};

class SpheresEndGameView : public EndGameViewOf<SpheresEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;
    Gem* gemTemplate() const { return _gemTemplate; }
    std::vector<SpheresMatrix*> matrices() const;

private:
    Gem* _gemTemplate = nullptr;
};

class SpheresEndGameInstaller : public EndGameInstaller<SpheresEndGameController> {};

}  // namespace rollcall
