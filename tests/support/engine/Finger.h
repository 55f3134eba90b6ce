#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "support/engine/TestEngine.h"

namespace test {

// Touches the screen through the engine's input; each gesture takes one frame.
class Finger {
public:
    explicit Finger(TestEngine& engine, int id = 0) : _engine(&engine), _id(id) {}

    void Press(engine::Vec2 point) { Do(engine::PointerEvent::Action::Down, point); }
    void MoveTo(engine::Vec2 point) { Do(engine::PointerEvent::Action::Move, point); }
    void Release() { Do(engine::PointerEvent::Action::Up, _point); }
    void Cancel() { Do(engine::PointerEvent::Action::Cancel, _point); }

    void Tap(engine::Vec2 point) {
        Press(point);
        Release();
    }
    // On its middle, whatever may lie over it.
    void Tap(engine::SceneObject& object) { Tap(engine::RectTransform::Of(object).screenRect().center()); }

private:
    void Do(engine::PointerEvent::Action action, engine::Vec2 point) {
        _point = point;
        engine::Service<engine::Input>().PushPointer({action, point, _id});
        _engine->Step();
    }

    TestEngine* _engine;
    int _id;
    engine::Vec2 _point{};
};

}  // namespace test
