#pragma once

#include "framework/levels/LevelItem.h"

namespace engine {
class Collider;
class Fields;
class SceneObject;
class Transform;
}  // namespace engine

namespace rollcall {

class IOperate;

// A button in the track that works a gate. Content calls it "FloorButton", to tell it from the canvas's.
class Button : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;
    bool pressed() const { return _pressed; }

private:
    void Press();

    engine::Transform* _button = nullptr;
    engine::Collider* _sensor = nullptr;
    engine::SceneObject* _operateGO = nullptr;
    engine::SceneObject* _pushVFX = nullptr;
    IOperate* _operate = nullptr;
    bool _pressed = false;
};

}  // namespace rollcall
