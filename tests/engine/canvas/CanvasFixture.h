/*
 * Lets canvas tests lay out children from JSON, look them up by path, touch them and compare their
 * screen rectangles.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Screen.h"
#include "support/engine/Finger.h"

namespace test {

// A screen of 400 by 800 pixels with a canvas of one pixel to the unit.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { engine::Screen::setSize({400, 800}); }

    // The canvas's children.
    void Show(const std::string& children) {
        // The argument is the inside of the JSON array, without its brackets. The step lets layout
        // run before rectangles are read.
        canvas = &game.Spawn(R"({"Canvas": {}, "children": [)" + children + "]}");
        game.Step();
    }
    // Needs a Show beforehand and a path to an existing child with the component.
    template <class T = engine::RectTransform>
    T& Get(std::string_view path) const {
        return *canvas->transform().Find(path)->GetComponent<T>();
    }
    engine::Rect OnScreen(std::string_view path) const { return Get(path).screenRect(); }

    TestEngine game;
    Finger finger{game};
    engine::SceneObject* canvas = nullptr;
};

// Compares the lower corner and the size, allowing 0.05 on each number.
inline testing::Matcher<engine::Rect> IsRect(float x, float y, float width, float height) {
    const auto numbers = [](const engine::Rect& r) { return std::vector{r.min.x, r.min.y, r.size.x, r.size.y}; };
    return testing::ResultOf(numbers, testing::Pointwise(testing::FloatNear(0.05f), {x, y, width, height}));
}

}  // namespace test
