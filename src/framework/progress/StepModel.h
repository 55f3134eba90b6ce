#pragma once

#include "engine/streams/Reactive.h"

namespace rollcall {

// Step so-and-so of so many.
struct StepModel {
    engine::Reactive<int> step;
    engine::Reactive<int> total;
};

}  // namespace rollcall
