#pragma once

#include "engine/streams/Stream.h"

// The frame's ticks as streams, for plain objects. Each fires after the components' hooks of that tick.
namespace engine::Streams {

Stream<> EveryFrame();
Stream<> EveryLateFrame();
Stream<> EveryPhysicsStep();

}  // namespace engine::Streams
