#pragma once

#include "engine/core/Time.h"
#include "framework/base/CoreBehaviour.h"
#include "framework/base/UpdateMethod.h"

namespace rollcall {

// A small component that animates or arranges things and knows nothing of the game.
class TinyBehaviour : public CoreBehaviour {};

// Takes one step at the moment that its authored "_updateMethod" names, and none if that is left out.
class TinyBehaviourUpdate : public TinyBehaviour {
public:
    void Describe(engine::Fields& f) override;

protected:
    virtual void UpdateSelf(float dt) = 0;

private:
    void OnFrame() final { UpdateIf(UpdateMethod::PerFrame); }
    void OnLateFrame() final { UpdateIf(UpdateMethod::PerFrameLate); }
    void OnPhysicsStep() final { UpdateIf(UpdateMethod::PerPhysicsStep); }

    void UpdateIf(UpdateMethod now) {
        if (_updateMethod == now) UpdateSelf(engine::Time::deltaTime());
    }

    UpdateMethod _updateMethod = UpdateMethod::None;
};

// Lays out its children, in its own space, whenever it is validated.
class TinyBehaviourArrange : public TinyBehaviour {
protected:
    virtual void Arrange(const std::vector<engine::Transform*>& children) = 0;

private:
    void ValidateInternal() final { Arrange(transform().children()); }
};

}  // namespace rollcall
