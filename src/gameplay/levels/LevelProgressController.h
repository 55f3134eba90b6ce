#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class LevelProgressModel;

// Turns the player's way from the start to the finish line into the level's progress.
class LevelProgressController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // Null when the settings switch the progress display off.
    LevelProgressModel* model = nullptr;
};

}  // namespace rollcall
