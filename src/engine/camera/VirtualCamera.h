#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

// What a camera sees from where.
struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
    // How much further from what it films the camera stands than its content frames it. What fades near the camera
    // fades that much further out, so a camera stepped back for a narrow screen is not hidden by what it passes.
    float fadeShift = 0;
};

// A point of view that a CameraDirector can give to the real camera. Of the enabled ones the highest priority is live,
// and among equals the last to be enabled. It stays where its object is unless that also has a CameraFraming or a
// CameraFollow (see CameraMoves.h) and there is something to follow.
// Authored: "follow", "lookAt", "lookAtOffset", "priority", "fieldOfView" (vertical, in degrees), "blend" (seconds to
// take over).
class VirtualCamera final : public Component {
public:
    void Describe(Fields& f) override;

    // Null when the scene has no enabled one.
    static VirtualCamera* Live(const Scene& scene);

    // Null, or a destroyed target, leaves the camera as it is. Targets must be of the camera's own scene.
    Transform* follow() const { return IsAlive(_follow) ? _follow : nullptr; }
    void setFollow(Transform* target) { _follow = target; }
    Transform* lookAt() const { return IsAlive(_lookAt) ? _lookAt : nullptr; }
    void setLookAt(Transform* target) { _lookAt = target; }

    float blend() const { return _blend; }
    float fieldOfView() const { return _fieldOfView; }

    // Moves on by that time and says what it sees. The director calls it while the camera is live or being left.
    Shot Film(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Transform* _follow = nullptr;
    Transform* _lookAt = nullptr;
    Vec3 _lookAtOffset;
    int _priority = 0;
    float _fieldOfView = 60;
    float _blend = 1;
    std::int64_t _filmedInFrame = -2;
    bool _wasFollowing = false;
};

}  // namespace engine
