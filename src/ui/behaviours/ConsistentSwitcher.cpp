/*
 * Accumulates time and moves the lit index on by one whenever a step's duration is reached.
 */
#include "ui/behaviours/ConsistentSwitcher.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"

namespace rollcall {

void ConsistentSwitcher::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f("_matOff", _matOff)("_matOn", _matOn)("_duration", _duration)("_renderers", _renderers);
}

void ConsistentSwitcher::UpdateSelf(float dt) {
    _time += dt;
    if (_time < _duration) return;
    _time = 0;
    // One more state than renderers: with three, index 3 matches none and leaves all dark, then 0
    // follows.
    _on = (_on + 1) % (_renderers.size() + 1);
    Show();
}

void ConsistentSwitcher::Show() const {
    for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->setSharedMaterial(i == _on ? _matOn : _matOff);
}

}  // namespace rollcall
