#pragma once

#include "engine/audio/Speaker.h"
