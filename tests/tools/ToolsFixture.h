#pragma once

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"
#include "tools/ToolsTypes.h"

namespace rollcall {

// An engine that knows the tools' components, on a screen of 1080 by 1920.
class ToolsFixture : public testing::Test {
protected:
    using Action = engine::PointerEvent::Action;

    ToolsFixture() {
        RegisterToolsTypes(engine::Service<engine::TypeRegistry>());
        engine::Screen::setSize({1080, 1920});
    }

    // The first T in a new instance of the template.
    template <class T>
    T& Spawn(const std::string& json) {
        return *world.Spawn(json).GetComponentInChildren<T>(engine::Inactive::Include);
    }

    // Takes one frame.
    void Pointer(Action action, engine::Vec2 position, int id = engine::MousePointerId) {
        engine::Service<engine::Input>().PushPointer({action, position, id});
        world.Step();
    }

    test::TestEngine world;
};

}  // namespace rollcall
