#pragma once

#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

// Turns a character who finds no seat into a gem.
class ExcessCharacterToGemController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    SoftCurrency3D::Pool* gemPool = nullptr;
};

}  // namespace rollcall
