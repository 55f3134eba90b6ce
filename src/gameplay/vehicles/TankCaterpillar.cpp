/*
 * Moves the bones of a character seated on a tank track along that track's path. Each late frame
 * the group below a seat checks that its occupant has arrived and still hangs under the seat,
 * gives every bone a starting point if the occupant is new, and then advances them all by the same
 * share of the path.
 */
#include "gameplay/vehicles/TankCaterpillar.h"

#include "engine/animation/Rig.h"
#include "engine/assets/Fields.h"
#include "engine/camera/Spline.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/vehicles/VehicleDummySpot.h"

namespace rollcall {

void TankCaterpillarBone::Describe(engine::Fields& f) {
    f.required("_boneType", _boneType);
}

void TankCaterpillarBone::Set(Character& character, engine::Spline& path) {
    _character = &character;
    _path = &path;
    const engine::Vec3 bone = character.rig()->BonePosition(_boneType);
    transform().setPosition(bone);
    _percent = path.Project(bone).percent;
    // Left and right limbs run side by side, as far apart as they sit on their parents.
    const engine::Vec3 local = character.rig()->BoneLocalPosition(_boneType);
    // Height is dropped and only x and z are kept: a local position of (0.2, 0.5, 0.1) gives an
    // offset of (0.2, 0, 0.1).
    _offset = {local.x, 0, local.z};
}

void TankCaterpillarBone::Move(float delta) {
    // Wraps past the end of the path: 0.75 plus 0.5 continues at 0.25.
    _percent = std::fmod(_percent + delta, 1.0);
    const engine::Vec3 position = _path->Evaluate(_percent).position + _offset;
    transform().setPosition(position);
    _character->rig()->SetBonePosition(_boneType, position);
}

void TankCaterpillarBones::OnStart() {
    _spot = GetComponentInParent<VehicleDummySpot>();
    _path = GetComponentInParent<engine::Spline>();
    _bones = GetComponentsInChildren<TankCaterpillarBone>(engine::Inactive::Include);
    // A change of the seat forgets the occupant, so even the same character sitting down again is
    // projected onto the path afresh.
    if (_spot && _path) _spot->onChangeActivation.On([this] { _crawling = nullptr; });
}

void TankCaterpillarBones::OnLateFrame() {
    Character* occupant = _spot && _path ? _spot->character() : nullptr;
    // One who is still jumping in has no bones near the path yet.
    if (!occupant || !occupant->captureCompleted) return;
    // Those who get off for the stairs leave their seats booked.
    if (!occupant->transform().IsChildOf(_spot->transform())) return;
    if (_crawling != occupant) {
        _crawling = occupant;
        for (TankCaterpillarBone* bone : _bones) bone->Set(*occupant, *_path);
    }
    // The frame time serves directly as the share, so a lap takes one second however long the path
    // is.
    for (TankCaterpillarBone* bone : _bones) bone->Move(engine::Time::deltaTime());
}

void TankCaterpillar::Describe(engine::Fields& f) {
    f("_bonesTemplate", _bonesTemplate);
}

engine::Spline* TankCaterpillar::path() const {
    return GetComponent<engine::Spline>();
}

std::vector<VehicleDummySpot*> TankCaterpillar::spots() const {
    return GetComponentsInChildren<VehicleDummySpot>(engine::Inactive::Include);
}

}  // namespace rollcall
