/*
 * Checks authored clips and turns them, or single poses, into Motions whose keys are full postures
 * for one skeleton. The keys are applied and mirrored once, on construction; Sample then only
 * interpolates between them.
 */
#include "engine/animation/internal/AnimationClip.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/Error.h"

namespace engine {

void AnimationClip::Describe(Fields& f) {
    f.required("keys", keys)("thenMirrored", thenMirrored).required("length", length)("loop", loop)("events", events);
}

void AnimationClip::Verify() {
    if (keys.empty() || std::ranges::count(keys, nullptr) > 0)
        throw ContentError("a clip needs keys, none of them null");
    if (length <= 0) throw ContentError("a clip needs a length above 0");
    for (const Cue& cue : events) {
        // Animator fires cues later than the start of a step, so one at 0 would never fire.
        if (cue.time <= 0 || cue.time > length) throw ContentError("an event must lie after the start and in the clip");
    }
}

Motion::Motion(const Pose& pose, const Posture& rest) : _keys{pose.Apply(rest)}, _bounds(_keys.front().bounds()) {}

Motion::Motion(const AnimationClip& clip, const Posture& rest) : _clip(&clip) {
    for (const Pose* key : clip.keys) _keys.push_back(key->Apply(rest));
    if (clip.thenMirrored) {
        // Keys A and B become A, B, mirrored A, mirrored B.
        for (size_t i = 0; i < clip.keys.size(); ++i) _keys.push_back(_keys[i].Mirrored());
    }
    _bounds = _keys.front().bounds();
    for (const Posture& key : _keys) _bounds.Encapsulate(key.bounds());
}

Posture Motion::Sample(float time) const {
    // This also keeps a pose, whose length is 0, from the division below.
    if (_keys.size() == 1) return _keys.front();

    // A loop has one more span, from the last key back to the first. With 4 keys, length 2 and
    // time 1.5, a loop is at 3.0, starting that span; another clip is at 2.25, a quarter of the
    // way from key 2 to key 3.
    const float at = time / length() * static_cast<float>(loops() ? _keys.size() : _keys.size() - 1);
    const int index = static_cast<int>(at);
    const float t = at - static_cast<float>(index);
    const Posture &before = Key(index - 1), &from = Key(index), &to = Key(index + 1), &after = Key(index + 2);

    // The blend supplies everything but the positions, which a spline through four keys replaces.
    Posture posture = Posture::Blend(from, to, t);
    for (HumanBone bone : AllHumanBones) {
        posture[bone].position =
            glm::catmullRom(before[bone].position, from[bone].position, to[bone].position, after[bone].position, t);
    }
    return posture;
}

const Posture& Motion::Key(int index) const {
    const int count = static_cast<int>(_keys.size());
    return _keys[loops() ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

}  // namespace engine
