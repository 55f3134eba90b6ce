/*
 * Reads a gem marker's required template, and gathers a group's characters on the first request.
 */
#include "gameplay/characters/SpawnPoints.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/characters/Character.h"

namespace rollcall {

void GemSpawnPoint::Describe(engine::Fields& f) {
    f.required("template", gemTemplate);
}

const std::vector<Character*>& PickableCharacters::characters() {
    // Later arrivals and departures do not change this list.
    if (!_characters) _characters = GetComponentsInChildren<Character>();
    return *_characters;
}

}  // namespace rollcall
