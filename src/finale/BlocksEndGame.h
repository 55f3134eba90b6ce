#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class ObjectCreateController;
class SignalHub;

// A block that multiplies the level's gems by its value, if it is the first to be hit.
class BlockMultiplier : public EndGameMultiplier {
public:
    using EndGameMultiplier::Construct;
    void Construct(SignalHub* hub) override;

private:
    void AnimateTouch() override;
};

// The same blocks every time, in a random arrangement.
class BlocksRow : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    using engine::Component::Construct;
    void Construct(SignalHub* hub, const std::vector<engine::Color>& colors);
    const std::vector<BlockMultiplier*>& blocks() const { return _blocks; }

private:
    std::vector<BlockMultiplier*> _blocks;
};

class BlocksEndGameView;

// The vehicle races into a wall of blocks, and the one it hits sets the multiplier.
class BlocksEndGameController : public EndGameControllerOf<BlocksEndGameView> {
public:
    void Inject(engine::Injector& in) override;
    void Run() override;

    ObjectCreateController* objectCreateController = nullptr;

private:
    void OnTouch(EndGameMultiplier* block);
};

class BlocksEndGameView : public EndGameViewOf<BlocksEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Construct() override;

private:
    std::vector<engine::Color> _blockColors;  // for the values from 2 up
};

class BlocksEndGameInstaller : public EndGameInstaller<BlocksEndGameController> {};

}  // namespace rollcall
