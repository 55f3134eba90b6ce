/*
 * Adds, moves and frees a scene's objects, each of which knows its slot in the owning scene's
 * list.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    MarkDestroyed();
    while (!_owned.empty()) {
        // Taken off the list before it is freed, so a destructor that reaches the scene finds a
        // list without it.
        const std::shared_ptr<void> newest = std::move(_owned.back());
        _owned.pop_back();
    }
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (IsAlive(object.get()) && !object->transform().parent()) roots.push_back(object.get());
    }
    return roots;
}

SceneObject& Scene::Add(std::string name) {
    SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name), *this));
    object._slot = _objects.size() - 1;
    return object;
}

void Scene::TakeOver(SceneObject& tree) {
    if (tree._scene == this) return;
    tree.Visit(Inactive::Include, [this](SceneObject& object) {
        // The old slot stays behind as a null pointer, since erasing it would shift the slots of
        // the objects after it.
        _objects.push_back(std::move(object._scene->_objects[object._slot]));
        object._scene = this;
        object._slot = _objects.size() - 1;
    });
}

}  // namespace engine
