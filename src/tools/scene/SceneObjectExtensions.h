#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

namespace SceneObjectExtensions {

// Unlike !IsAlive, false for null.
inline bool IsDestroyed(const engine::Object* object) {
    return object && !object->alive();
}

// These take effect at the end of the frame, and ignore null.
inline void DestroySceneObject(engine::SceneObject* object) {
    engine::Destroy(object);
}
inline void DestroySceneObject(const engine::Component* component) {
    if (component) engine::Destroy(&component->object());
}
using engine::DestroyComponent;

inline void SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.Visit(engine::Inactive::Include, [layer](engine::SceneObject& each) { each.setLayer(layer); });
}

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

template <class T>
T* GetOrAddComponent(const engine::Component& component) {
    T* found = component.GetComponent<T>();
    return found ? found : component.object().AddComponent<T>();
}

}  // namespace ComponentExtensions

namespace TemplateUtils {

// A copy of a scene object, or of a component's object, under the same name. A missing template is logged.
template <class T>
T* Instantiate(const T* original, engine::Transform* parent = nullptr) {
    if (engine::IsAlive(original)) return engine::Instantiate(*original, parent);
    engine::Log::Error("Instance is null");
    return nullptr;
}

}  // namespace TemplateUtils

namespace TemplateTransformExtensions {

// Whether anything was reverted. An instance keeps no tie to its template while the game runs, so nothing ever is.
inline bool RevertAllAddedChildren(const engine::Transform&) {
    return false;
}

}  // namespace TemplateTransformExtensions
}  // namespace rollcall
