/*
 * Registers the sound settings and the sound manager with the type registry.
 */
#include "sound/SoundTypes.h"

#include "sound/SfxSettings.h"
#include "ui/sound/SoundManager.h"

namespace rollcall {

void RegisterSoundTypes(engine::TypeRegistry& types) {
    types.Add<SfxSettings, SoundManager>();
}

}  // namespace rollcall
