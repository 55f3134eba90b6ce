/*
 * Creates characters from the settings' template, checks their content, plays their animations,
 * tints them and ends their lives. Either way of dying sets the killed flag first, which makes
 * SetTrigger ignore later requests, then frees the character from his parent and fires onKill.
 * After that he lies as a ragdoll or shrinks to nothing.
 */
#include "gameplay/characters/Character.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "gameplay/settings/CharacterSettings.h"

namespace rollcall {
namespace {

constexpr float ShortestKill = 0.02f;
constexpr float SecondsLyingDead = 8;

}  // namespace

// Goes through the container rather than a bare Instantiate. The settings must be available by
// now.
Character* Character::Factory::Create(engine::Transform* parent) const {
    return container->Instantiate(*CharacterSettings::def()->characterTemplate, parent);
}

void Character::Describe(engine::Fields& f) {
    f.required("_sensor", _sensor).required("_body", _body);
}

void Character::Verify() {
    if (!animator() || !ragdoll()) throw engine::ContentError("a character needs an animator and a ragdoll");
    // A missing clip fails here, with its name and the folders searched, rather than in the middle
    // of a run.
    for (std::string_view clip : Clips) VerifyClip(clip);
}

void Character::VerifyClip(std::string_view clip) const {
    const engine::Skeleton& skeleton = animator()->rig().skeleton();
    if (!skeleton.HasMotion(clip))
        throw engine::ContentError(
            fmt::format("there is no clip or pose \"{}\" in {}", clip, fmt::join(skeleton.folders(), " or ")));
}

engine::Animator* Character::animator() const {
    return GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
}

engine::Ragdoll* Character::ragdoll() const {
    return GetComponentInChildren<engine::Ragdoll>(engine::Inactive::Include);
}

// Looked up once and kept, unlike the animator and the ragdoll, which are searched for on each
// call.
engine::Rig* Character::rig() {
    if (!_rigCached) _rigCached = GetComponentInChildren<engine::Rig>(engine::Inactive::Include);
    return _rigCached;
}

void Character::SetTrigger(std::string_view trigger) {
    if (alive() && !killed) animator()->SetTrigger(trigger);
}

void Character::SetColor(engine::Color color) {
    SetPropertyBlock(engine::PropertyBlock().SetColor(engine::BaseColorProperty, color));
}

void Character::ResetColor() {
    // An empty block drops the override, so the material's own colour shows again.
    SetPropertyBlock({});
}

void Character::SetPropertyBlock(const engine::PropertyBlock& block) {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include))
        renderer->SetPropertyBlock(block);
}

void Character::Kill(bool destroyAfterAWhile, float killDuration) {
    killed = true;
    // Comes before the scale is reset: without a parent, local scale is world scale.
    transform().SetParent(nullptr);
    // His seat may have stretched or flattened him.
    transform().setLocalScale(engine::Vec3(1));
    // A duration of 0 or less becomes 0.02 seconds.
    ragdoll()->Kill(killDuration > 0 ? killDuration : ShortestKill);
    // Otherwise the body stays until someone else removes it.
    if (destroyAfterAWhile) Destroy(SecondsLyingDead);
    onKill.Dispatch();
}

void Character::KillByScaleDown() {
    killed = true;
    transform().SetParent(nullptr);
    // Listeners hear of it as the shrinking starts, half a second before he is destroyed.
    onKill.Dispatch();
    engine::Tweens::Scale(transform(), 0, 0.5f).WithEase(engine::Ease::Linear).OnComplete([this] { Destroy(); });
}

std::function<void()> CharacterAnimationEventReceiver::FindAction(std::string_view name) {
    if (name == "OnJumpComplete") return [this] { OnJumpComplete(); };
    // Other event names get an empty function, which must not be called.
    return {};
}

}  // namespace rollcall
