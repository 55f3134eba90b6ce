/*
 * Describes and checks an event's fields and picks its clip. ClipFor turns the parameter into a
 * variant, with the plain clip as fallback, while clips lists all that could be picked so they can
 * be prepared early.
 */
#include "engine/audio/AudioEvent.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

namespace engine {

void AudioEvent::Variant::Describe(Fields& f) {
    f.required("value", value).required("clip", clip);
}

void AudioEvent::Describe(Fields& f) {
    f("clip", _clip)("parameter", _parameter)("variants", _variants)("fadeOut", _fadeOut)("limit", _limit);
}

void AudioEvent::Verify() {
    if (clips().empty()) throw ContentError("an event needs a clip or variants");
    if (_parameter.empty() != _variants.empty()) throw ContentError("a parameter and variants go together");
    if (_limit < 1 || _fadeOut < 0) throw ContentError("limit must be at least 1 and fadeOut at least 0");
}

std::optional<AudioParameterId> AudioEvent::FindParameter(std::string_view name) const {
    // An event without a parameter has an empty name, which an empty query would otherwise match.
    if (name.empty() || name != _parameter) return std::nullopt;
    return AudioParameterId::First;
}

const AudioClip* AudioEvent::ClipFor(float parameter) const {
    // Rounds to the nearest whole number, so 0.6 picks the variant for 1. Of variants with equal
    // values the first wins.
    const auto variant = std::ranges::find(_variants, std::lround(parameter), &Variant::value);
    return variant != _variants.end() ? variant->clip : _clip;
}

std::vector<const AudioClip*> AudioEvent::clips() const {
    std::vector<const AudioClip*> all;
    if (_clip) all.push_back(_clip);
    for (const Variant& variant : _variants) all.push_back(variant.clip);
    return all;
}

}  // namespace engine
