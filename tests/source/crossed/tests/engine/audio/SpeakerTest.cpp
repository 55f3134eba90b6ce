#include "engine/audio/internal/Mixer.h"
