#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/barriers/Barrier.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
class SceneObject;
}  // namespace engine

namespace rollcall {

// A barrier that is replaced by its pieces, one of the "_destructed" templates, when it is hit.
class Destructible : public Barrier {
public:
    using TheSignalDestructible = TheSignal<Destructible*>;

    void Describe(engine::Fields& f) override;
    bool canBeCrashed() const { return _canBeCrashed; }
    const std::vector<engine::SceneObject*>& destructed() const { return _destructed; }

    TheSignalDestructible onDestruct;

private:
    bool _canBeCrashed = true;
    std::vector<engine::SceneObject*> _destructed;
};

// Marks a destructible as a pane of glass.
class Glass : public engine::Component {
public:
    Destructible* destructible() const;
};

}  // namespace rollcall
