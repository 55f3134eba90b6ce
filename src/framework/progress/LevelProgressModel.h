#pragma once

#include "framework/base/CoreModel.h"

namespace rollcall {

// How far the player has come through the level, from 0 to 1.
class LevelProgressModel : public CoreModel {
public:
    float progress() const { return _progress; }
    void setProgress(float value) {
        _progress = value;
        DispatchChange();
    }

private:
    float _progress = 0;
};

}  // namespace rollcall
