/*
 * Hands a character from its animator over to simulated limbs. Kill creates the Fall, which owns
 * the limp body and two subscriptions: CountDown adds up physics steps and announces the death,
 * while Show writes the posture to the rig, blended at first with the last animated one. Disabling
 * the ragdoll destroys the Fall and ends both.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/world/LimpBody.h"
#include "engine/physics/internal/world/Simulation.h"
#include "engine/streams/Streams.h"

namespace engine {
namespace {

// However sudden the death, a wheel takes a moment to unroll into a man.
constexpr float ShortestUnfolding = 0.15f;

Vec3 VelocityAt(const Transform* place) {
    const Rigidbody* carrier = place ? place->GetComponentInParent<Rigidbody>() : nullptr;
    return carrier ? carrier->velocity() : Vec3(0);
}

}  // namespace

struct Ragdoll::Fall {
    Fall(Rig& rig, float mass, Vec3 velocity, float duration)
        : rig(rig),
          body(Service<Simulation>().solver(), rig, mass, velocity),
          last(rig.posture()),
          duration(duration) {}
    // Both callbacks use _fall without a null check, so they must end with it.
    ~Fall() {
        stepping.Dispose();
        showing.Dispose();
    }

    Rig& rig;
    LimpBody body;
    Posture last;  // that the animator gave it
    // Initialised from body, so it must stay declared after it.
    Vec3 hipsAtFirst = body.PostureAt(0)[HumanBone::Hips].position;
    float duration;
    float simulated = 0;
    float began = Time::time();
    bool shownAtRest = false;
    Subscription stepping, showing;
};

Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

void Ragdoll::Describe(Fields& f) {
    f("_mass", _mass);
}

void Ragdoll::Verify() {
    if (_mass <= 0) throw ContentError("_mass must be above 0");
}

void Ragdoll::Kill(float duration) {
    // The flag is set before the checks below, so a call that finds no rig or a disabled ragdoll
    // also uses up the one chance.
    if (std::exchange(_killed, true)) return;
    Rig* rig = GetComponentInChildren<Rig>(Inactive::Include);
    if (!rig) return Log::Error("The ragdoll of {} has no rig.", object().path());
    if (!isActiveAndEnabled()) return;

    // A character taken off in this frame no longer has its carrier above it, so the velocity is
    // read from the former parent.
    const bool justTakenOff = !transform().parent() && _takenOffInFrame == Time::frameCount();
    _fall =
        std::make_unique<Fall>(*rig, _mass, VelocityAt(justTakenOff ? _formerParent.get() : &transform()), duration);
    if (Animator* animator = rig->GetComponent<Animator>()) animator->setEnabled(false);
    _fall->stepping = Streams::EveryPhysicsStep().UntilDestroyed(this).Subscribe([this] { CountDown(); });
    _fall->showing = Service<Simulation>().onShow(this).Subscribe([this] { Show(); });
}

std::span<Body* const> Ragdoll::bodies() const {
    return _fall ? _fall->body.bodies() : std::span<Body* const>();
}

void Ragdoll::CountDown() {
    _fall->simulated += Time::deltaTime();
    // The tolerance absorbs rounding in the summed steps, which could otherwise delay the death by
    // a step. A duration of 0 ends in the first step.
    if (_fall->simulated < _fall->duration - 1e-5f) return;
    _fall->stepping.Dispose();
    _dead = true;
    // Emitted last, because a subscriber may disable the ragdoll and so destroy _fall.
    _onDeath.Emit();
}

void Ragdoll::Show() {
    // The blend has a minimum length that the countdown lacks: with duration 0 it is half done
    // after 0.075 seconds, when the death may already be out.
    const float unfolded = Math::Clamp01((Time::time() - _fall->began) / std::max(_fall->duration, ShortestUnfolding));
    const bool atRest = unfolded == 1 && !_fall->body.movedInLastStep();
    // The first frame at rest is still written, and later ones are skipped until a limb moves
    // again.
    if (std::exchange(_fall->shownAtRest, atRest) && atRest) return;

    Posture posture = _fall->body.PostureAt(Time::stepFraction());
    if (unfolded < 1) {
        Posture last = _fall->last;
        // Moves the animated posture along with the falling hips, so that the blend changes the
        // pose without pulling the body back to where it was killed.
        const Vec3 travelled = posture[HumanBone::Hips].position - _fall->hipsAtFirst;
        for (Posture::Joint& joint : last.joints) joint.position += travelled;
        posture = Posture::Blend(last, posture, unfolded);
    }
    _fall->rig.setPosture(posture);
}

void Ragdoll::OnCreate() {
    _parent = transform().parent();
}

void Ragdoll::OnDisable() {
    _fall.reset();
}

void Ragdoll::OnParentChanged() {
    // _parent still holds the previous parent here, as it is updated only on creation and in this
    // call.
    _formerParent = std::exchange(_parent, transform().parent());
    _takenOffInFrame = Time::frameCount();
}

}  // namespace engine
