#pragma once

#include <array>
#include <vector>

#include "engine/inject/Phases.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "gameplay/GCController.h"

namespace rollcall {

class Gem;
class GemMagnet;
class GemMagnetUpgradeModel;

// Draws the gems near the player towards it; picking them up is left to the player's own touch.
class GemMagnetController : public GCController, public engine::IFixedTickable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void FixedTick() override;
    void Dispose() override;

    void ValidateSphereRadius();

    GemMagnet* gemMagnet = nullptr;
    GemMagnetUpgradeModel* gemMagnetUpgradeModel = nullptr;

private:
    void CatchGems();

    std::array<engine::Collider*, 50> _overlapResult{};
    engine::LayerMask _layerMask;
    float _overlapCooldown = 0;
    std::vector<Gem*> _caughtGems;
};

}  // namespace rollcall
