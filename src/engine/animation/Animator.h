#pragma once

#include <optional>

#include "engine/animation/internal/Posture.h"
#include "engine/scene/Component.h"

namespace engine {

class Rig;
class Motion;

// Plays clips and holds poses on the Rig of its object, in scaled time. A trigger is the name of a file in one of the
// skeleton's folders. A clip's event calls the action of that name (see FindAction) on the object's components.
// Authored: "play" (the first trigger), "fade" (the seconds that a change takes).
class Animator final : public Component {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    // Fades to that clip or pose, or starts in it if the animator has not run yet. A loop that is already playing goes
    // on. An empty name does nothing; an unknown one logs an error.
    void SetTrigger(std::string_view name);
    // The latest trigger.
    const std::string& current() const { return _current; }

    Rig& rig() const;

    // The engine calls this in the animation phase.
    void Advance();

private:
    friend class Rig;

    void OnEnable() override;
    void OnDisable() override;

    bool HasTrigger(std::string_view name) const;
    void Play(const Motion& motion);
    void FireEvents(const Motion& motion, float from, float to);
    Posture Sample() const;
    Bounds SampleBounds() const;

    std::string _current;
    float _fade = 0.15f;

    mutable Rig* _rig = nullptr;
    const Motion* _motion = nullptr;
    float _time = 0;
    bool _hasRun = false;
    std::optional<Posture> _fadingFrom;
    float _faded = 0;
};

}  // namespace engine
