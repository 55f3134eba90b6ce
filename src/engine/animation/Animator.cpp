/*
 * Moves a rig through clips and poses by telling it whom to sample, not by writing bones.
 * SetTrigger finds a Motion and Play makes it current; Advance then moves the time on, has the rig
 * Follow this animator again and fires the clip's events. The rig calls back into Sample or
 * SampleBounds only when somebody asks for the posture. Follow is reached only once _motion is
 * set, which Sample relies on.
 */
#include "engine/animation/Animator.h"

#include <numbers>
#include <utility>

#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/internal/PhaseList.h"

namespace engine {
namespace {

using Animators = PhaseList<Animator, Step::Animators>;

// Spreads the starts of loops evenly. It draws no random numbers, so posing bodies for a picture cannot change a run.
struct Stagger {
    float Next() { return std::exchange(phase, std::fmod(phase + std::numbers::phi_v<float>, 1.0f)); }

    float phase = 0;
};

}  // namespace

void Animator::Describe(Fields& f) {
    f("play", _current)("fade", _fade);
}

void Animator::Verify() {
    if (!GetComponent<Rig>()) throw ContentError("an Animator needs a Rig on its object");
    if (!_current.empty() && !HasTrigger(_current)) throw ContentError("there is no clip or pose \"" + _current + "\"");
}

Rig& Animator::rig() const {
    if (!_rig) _rig = GetComponent<Rig>();
    return *_rig;
}

bool Animator::HasTrigger(std::string_view name) const {
    return rig().skeleton().FindMotion(name) != nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (name.empty() || !alive()) return;
    // A broken clip must not cut short whatever the caller does next, such as ending the level.
    const Motion* motion = nullptr;
    if (!Guarded([&] { motion = rig().skeleton().FindMotion(name); })) return;
    if (!motion) return Log::Error("{}: there is no clip or pose \"{}\"", object().path(), name);
    // A pose or a clip that does not loop starts over when it is triggered again.
    if (motion == _motion && motion->loops()) return;
    _current = name;
    Play(*motion);
}

void Animator::Play(const Motion& motion) {
    // This must come before _motion and _time change, because the rig may still have to sample the
    // old motion to answer. A change in the middle of a fade starts from the blend reached so far.
    if (_hasRun && _fade > 0) _fadingFrom = rig().posture();
    _faded = 0;
    _motion = &motion;
    // The shared phase runs 0, 0.618, 0.236 and so on, so loops of 2 seconds start at 0, 1.236 and
    // 0.472.
    _time = motion.loops() ? Service<Stagger>().Next() * motion.length() : 0;
    // While disabled, the motion is only noted; OnEnable makes the rig follow it.
    if (isActiveAndEnabled()) rig().Follow(*this);
}

void Animator::OnEnable() {
    Service<Animators>().Add(*this);
    if (_motion)
        rig().Follow(*this);
    else
        SetTrigger(_current);
}

void Animator::OnDisable() {
    Service<Animators>().Remove(*this);
    rig().posture();  // from here on the rig keeps this one
}

void Animator::Advance() {
    _hasRun = true;
    if (!_motion) return;
    const Motion& motion = *_motion;
    // A pose has length 0 and counts as finished at once. A finished motion still needs one more
    // Follow if the rig was edited, or the edit would stay.
    const bool still = !motion.loops() && _time >= motion.length() && !_fadingFrom;
    if (still && !rig()._edited) return;

    _faded += Time::deltaTime();
    if (_faded >= _fade) _fadingFrom.reset();

    const float from = _time, to = _time + Time::deltaTime();
    _time = motion.loops() ? std::fmod(to, motion.length()) : std::min(to, motion.length());
    // The new time is stored and the rig follows before any event fires, so an action that calls
    // SetTrigger is not overwritten here.
    rig().Follow(*this);

    FireEvents(motion, from, to);
    // A step from 0.9 to 1.1 in a loop of length 1 fires the cues after 0.9 up to the end, then
    // those up to 0.1.
    if (motion.loops() && to >= motion.length()) FireEvents(motion, 0, std::fmod(to, motion.length()));
}

void Animator::FireEvents(const Motion& motion, float from, float to) {
    if (!motion.clip()) return;
    for (const AnimationClip::Cue& cue : motion.clip()->events) {
        // The start is left out and the end included, so a cue on the border of two steps fires
        // once.
        if (cue.time <= from || cue.time > to) continue;
        for (Component* component : object().GetComponents<Component>()) {
            if (const auto action = component->FindAction(cue.call)) action();
        }
    }
}

Posture Animator::Sample() const {
    const Posture posture = _motion->Sample(_time);
    return _fadingFrom ? Posture::Blend(*_fadingFrom, posture, glm::smoothstep(0.0f, _fade, _faded)) : posture;
}

Bounds Animator::SampleBounds() const {
    Bounds bounds = _motion->bounds();
    if (_fadingFrom) bounds.Encapsulate(_fadingFrom->bounds());
    return bounds;
}

}  // namespace engine
