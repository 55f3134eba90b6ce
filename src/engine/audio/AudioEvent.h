#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip;

enum class AudioParameterId { First };

// What the game names by a path when it wants a sound. It repeats until stopped if its clip is a loop.
//
//   "clip"       what it plays
//   "parameter"  the name of a number that picks another clip while it plays; it starts at 0
//   "variants"   [{ "value": 1, "clip": ... }]; any other value plays "clip", or nothing if there is none
//   "fadeOut"    the seconds that a stop with fade-out or a change of clip takes
//   "limit"      how many of it may sound at once; one more and the oldest gives way
class AudioEvent final : public Asset {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    std::optional<AudioParameterId> FindParameter(std::string_view name) const;
    const AudioClip* ClipFor(float parameter) const;
    std::vector<const AudioClip*> clips() const;
    float fadeOut() const { return _fadeOut; }
    int limit() const { return _limit; }

private:
    struct Variant {
        int value = 0;
        AudioClip* clip = nullptr;

        void Describe(Fields& f);
    };

    AudioClip* _clip = nullptr;
    std::string _parameter;
    std::vector<Variant> _variants;
    float _fadeOut = 0.2f;
    int _limit = 4;
};

}  // namespace engine
