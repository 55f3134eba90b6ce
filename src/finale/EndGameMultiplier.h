#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class Fields;
class Renderer;
class Text3D;
class Transform;
}  // namespace engine

namespace rollcall {

class SignalHub;

// An item of an end game that carries a value and is touched once: a block, a gate, a rhombus, a ring or a step.
class EndGameMultiplier : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    // Arms it; its row or group calls this.
    using engine::Component::Construct;
    virtual void Construct(SignalHub* hub);
    // From now on it cannot be touched.
    void MakeInert() { _disposable.Dispose(); }

    float x() const { return _x; }
    virtual void SetX(float value);
    void SetPrefix(std::string value);
    void SetColor(engine::Color value);
    bool touched() const { return _touched; }
    engine::Collider* sensor() const { return _sensor; }
    engine::Renderer* renderer() const;

protected:
    // Unless overridden, only the nose of the player's vehicle touches it.
    virtual bool IsPass(const engine::Collider* col) const;
    virtual void AnimateTouch();
    // From white back to its colour.
    engine::Tween Flash(float seconds);
    void ShrinkAway();

    engine::Transform* _model = nullptr;
    engine::Text3D* _txtX = nullptr;
    engine::Collider* _sensor = nullptr;
    std::string _prefix = "x";

private:
    void Paint(engine::Color color) const;

    engine::Color _color;
    float _x = 0;
    engine::Subscription _disposable;
    bool _touched = false;
};

// The invariant, shortest form of a value: 2, 1.5, -0.25.
std::string FormatMultiplier(float value);

// Deals the objects' local positions out anew among them.
void ShufflePlaces(const std::vector<engine::Transform*>& objects);

}  // namespace rollcall
