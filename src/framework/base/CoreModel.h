#pragma once

#include "engine/core/Object.h"
#include "signals/TheSignal.h"

namespace rollcall {

// State that tells its presenters when it has changed.
class CoreModel : public engine::Injectable {
public:
    // Each model has its own codes; 0 is a change without detail.
    void DispatchChange(unsigned code = 0) { onChange.Dispatch(code); }

    TheSignalUint onChange;
};

}  // namespace rollcall
