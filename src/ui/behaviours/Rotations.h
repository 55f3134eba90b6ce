#pragma once

#include "ui/behaviours/TinyBehaviour.h"

namespace engine {
class Camera;
}

namespace rollcall {

// Spins about an axis of its own space.
class SimpleRotate : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void UpdateSelf(float dt) override { transform().Rotate(_axis, _speed * dt); }

    engine::Vec3 _axis = engine::Up;
    float _speed = 180;  // degrees per second
};

// Eases each of its Euler angles towards a target's.
class LerpRotation : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void UpdateSelf(float dt) override;

    engine::Transform* _target = nullptr;
    engine::Vec3 _offset{};
    float _speed = 0;
};

// Looks along a direction of a camera's space: the main camera's with "_injectCamera", else that of "_camera".
class Billboard : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Inject(engine::Injector& in) override;

    engine::Camera* mainCamera = nullptr;

private:
    void UpdateSelf(float dt) override;

    engine::Vec3 _direction = engine::Forward;
    bool _injectCamera = false;
    engine::Camera* _camera = nullptr;
};

}  // namespace rollcall
