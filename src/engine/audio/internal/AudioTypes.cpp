/*
 * Adds the clip, event and source types of audio to the caller's registry in one call.
 */
#include "engine/audio/internal/AudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioEvent, AudioSource>();
}

}  // namespace engine
