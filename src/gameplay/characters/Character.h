#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/inject/MemoryPool.h"
#include "engine/scene/Component.h"
#include "framework/base/CoreBehaviour.h"
#include "signals/TheSignal.h"

namespace engine {
class Animator;
class Collider;
class Fields;
class Ragdoll;
class Rig;
class RigRenderer;
class Transform;
struct PropertyBlock;
}  // namespace engine

namespace rollcall {

// A stick-man: he waits by the track, takes a seat in the vehicle, and in the end tumbles or shrinks away.
class Character : public CoreBehaviour {
public:
    // Makes characters from the settings' template.
    class Factory : public engine::Factory {
    public:
        Character* Create(engine::Transform* parent = nullptr) const;
    };

    void Describe(engine::Fields& f) override;
    void Verify() override;
    // Throws a ContentError unless his skeleton has a clip or pose of that name. It is read when first played.
    void VerifyClip(std::string_view clip) const;

    // The clips that the game plays on any character, whatever seat he takes; his skeleton must have each.
    static constexpr std::string_view Idle = "Idle", Running = "Running", JumpLong = "JumpLong",
                                      JumpShort = "JumpShort", Dance = "Dance", Waving = "Waving";
    static constexpr std::string_view Clips[] = {Idle, Running, JumpLong, JumpShort, Dance, Waving};

    // Any animation or pose, by name.
    void SetTrigger(std::string_view trigger);
    void SetIdle() { SetTrigger(Idle); }
    void SetRunning() { SetTrigger(Running); }
    void SetJumpLong() { SetTrigger(JumpLong); }
    void SetJumpShort() { SetTrigger(JumpShort); }
    void SetDance() { SetTrigger(Dance); }
    void SetWaving() { SetTrigger(Waving); }

    void SetColor(engine::Color color);
    // Back to the colour that all characters share.
    void ResetColor();

    // Goes limp across the duration; one of 0 or less means at once.
    void Kill(bool destroyAfterAWhile, float killDuration);
    void KillByScaleDown();

    engine::Collider* sensor() const { return _sensor; }
    engine::RigRenderer* body() const { return _body; }
    engine::Animator* animator() const;
    engine::Rig* rig();
    engine::Ragdoll* ragdoll() const;

    TheSignal<> onKill;
    bool killed = false;
    // He has begun to settle in a seat, so he slides to the next one without a jump.
    bool captureStarted = false;
    bool captureCompleted = false;

private:
    void OnStart() override { Validate(); }
    void SetPropertyBlock(const engine::PropertyBlock& block);

    engine::Collider* _sensor = nullptr;
    engine::RigRenderer* _body = nullptr;
    engine::Rig* _rigCached = nullptr;
};

// On the animated model: passes the jump animations' event on.
class CharacterAnimationEventReceiver : public engine::Component {
public:
    std::function<void()> FindAction(std::string_view name) override;
    void OnJumpComplete() { onJumpComplete.Dispatch(); }

    TheSignal<> onJumpComplete;
};

}  // namespace rollcall
