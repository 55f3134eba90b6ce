#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "signals/TheSignal.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace rollcall {

// The testers' panel, whose rows others draw. Only testers have one, so inject it as optional.
class ICheatPanelGUI {
public:
    virtual ~ICheatPanelGUI() = default;
    virtual bool active() const = 0;
    // Does nothing except on the host's test channels.
    virtual void SetActive(bool value) = 0;
    virtual void OnGUI() = 0;
    // Each handler draws its rows, given the width and height there is room for.
    virtual TheSignal<float, float>& onGUI() = 0;
};

// Draws the panel over a backdrop that keeps pointers from the game.
class CheatPanelGUI final : public engine::Injectable, public ICheatPanelGUI {
public:
    explicit CheatPanelGUI(engine::SceneObject& overlay);

    bool active() const override { return _active; }
    void SetActive(bool value) override;
    void OnGUI() override;
    TheSignal<float, float>& onGUI() override { return _onGUI; }

private:
    engine::SceneObject& _overlay;
    bool _active = false;
    TheSignal<float, float> _onGUI;
    engine::Vec2 _scrollPosition;
};

}  // namespace rollcall
