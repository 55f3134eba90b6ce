#pragma once

#include "engine/scene/Component.h"

namespace rollcall {

// Lives as long as the app, so that plain objects have something to run their routines on.
class EngineEventProvider : public engine::Component {};

}  // namespace rollcall
