#include "engine/audio/Speaker.h"
#include "engine/audio/internal/Mixer.h"
