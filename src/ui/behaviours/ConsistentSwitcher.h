#pragma once

#include "ui/behaviours/TinyBehaviour.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace rollcall {

// A running light: one renderer after another gets the lit material, and after the last comes a dark step.
class ConsistentSwitcher : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override { Show(); }
    void UpdateSelf(float dt) override;
    void Show() const;

    engine::Material* _matOff = nullptr;
    engine::Material* _matOn = nullptr;
    float _duration = 0;  // of one step
    std::vector<engine::Renderer*> _renderers;

    float _time = 0;
    size_t _on = 0;
};

}  // namespace rollcall
