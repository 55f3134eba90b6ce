/*
 * Keeps the surface's size and safe area in one State, reached through Service by setters and
 * getters alike.
 */
#include "engine/core/Screen.h"

#include "engine/Engine.h"

namespace engine::Screen {
namespace {

struct State {
    IVec2 size{540, 960};
    // Follows the size above, so a State made from a size alone covers the whole screen.
    Rect safeArea{{}, Vec2(size)};
};

}  // namespace

IVec2 size() {
    return Service<State>().size;
}

int width() {
    return size().x;
}

int height() {
    return size().y;
}

float aspect() {
    return static_cast<float>(width()) / static_cast<float>(height());
}

Rect safeArea() {
    return Service<State>().safeArea;
}

void setSize(IVec2 size) {
    // At least one pixel each way, so aspect cannot divide by zero.
    Service<State>() = State{glm::max(size, IVec2(1))};
}

void setSafeArea(Rect area) {
    Service<State>().safeArea = area;
}

}  // namespace engine::Screen
