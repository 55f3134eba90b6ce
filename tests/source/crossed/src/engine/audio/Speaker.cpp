#include "engine/audio/Speaker.h"

#include <AL/alc.h>

#include "framework/Menu.h"
