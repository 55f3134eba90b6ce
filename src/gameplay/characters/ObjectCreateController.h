/*
 * Declares the controller that swaps markers for live objects during Construct, using factories
 * that Inject supplies beforehand.
 */
#pragma once

#include "framework/base/Controllers.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/characters/Character.h"

namespace engine {
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class LevelManager;

// Replaces a level's markers by characters and gems.
class ObjectCreateController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    // Works on the markers below the given container, so it can serve a part of a level.
    void CreateGems(const engine::Transform& container);

    LevelManager* levelManager = nullptr;
    SoftCurrency3D::Factory* gemFactory = nullptr;
    Character::Factory* characterFactory = nullptr;
};

}  // namespace rollcall
