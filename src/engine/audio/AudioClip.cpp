/*
 * The recipe describes its fields directly as the clip's own.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Fields.h"

namespace engine {

void AudioClip::Describe(Fields& f) {
    _recipe.Describe(f);
}

}  // namespace engine
