/*
 * Ties work to an owner and tells when that owner or its scene is gone.
 */
#include "engine/streams/Scope.h"

#include "engine/scene/Scenes.h"

namespace engine {

Scope::Scope() : Scope(Scenes::current()) {}
Scope::Scope(const Scene& scene) : _owner(&scene), _scene(&scene) {}
Scope::Scope(const SceneObject& object) : _owner(&object), _object(&object) {}
Scope::Scope(const Component& component) : _owner(&component), _object(&component.object()) {}

Scope Scope::App() {
    return Scenes::app();
}

bool Scope::ended() const {
    // Asked first, since the plain pointers below are followed only while the owner stands.
    if (!_owner) return true;
    return _object ? !_object->alive() || _object->scene().unloading() : _scene->unloading();
}

}  // namespace engine
