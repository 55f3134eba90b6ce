/*
 * Fills a level by putting a character or a gem where each marker stands and then destroying the
 * marker. Construct takes the level from the level manager, handles the characters first and
 * passes the level's transform on to CreateGems. The injected factories and manager must be set
 * before that.
 */
#include "gameplay/characters/ObjectCreateController.h"

#include "engine/inject/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/base/Controllers.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/SpawnPoints.h"

namespace rollcall {

void ObjectCreateController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(levelManager, gemFactory, characterFactory);
}

void ObjectCreateController::Construct() {
    const Level& level = *levelManager->level();
    for (const CharacterSpawnPoint* marker : level.GetComponentsInChildren<CharacterSpawnPoint>()) {
        const engine::Transform& place = marker->transform();
        // Made under the marker's own parent, so the local position and rotation can be copied as
        // they are.
        engine::Transform& character = characterFactory->Create(place.parent())->transform();
        character.setLocalPosition(place.localPosition());
        character.setLocalRotation(place.localRotation());
        engine::Destroy(&marker->object());
    }
    CreateGems(level.transform());
}

void ObjectCreateController::CreateGems(const engine::Transform& container) {
    for (const GemSpawnPoint* marker : container.GetComponentsInChildren<GemSpawnPoint>()) {
        SoftCurrency3D* gem = gemFactory->Create(marker->gemTemplate);
        // The body is optional. With gravity off and kinematic on, a placed gem hangs still
        // instead of falling.
        if (auto* body = gem->GetComponent<engine::Rigidbody>()) {
            body->setUseGravity(false);
            body->setKinematic(true);
        }
        engine::Transform& place = gem->transform();
        // The parent is set first, because the scale and position below are relative to it. The
        // marker's rotation is not carried over.
        place.SetParent(marker->transform().parent());
        place.setLocalScale({1, 1, 1});
        place.setLocalPosition(marker->transform().localPosition());
        engine::Destroy(&marker->object());
    }
}

}  // namespace rollcall
