/*
 * Builds, copies and destroys objects and their components, and passes changes that may call for
 * hooks to the Lifecycle service. A new object is first placed in a scene and linked to its
 * parent, and only then refreshed, so its hooks run with the hierarchy in place. Copies go through
 * Cloner, while destruction is only requested here and happens later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/assets/internal/Cloner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Lifecycle.h"

namespace engine {
namespace {

void Wake(SceneObject& copy, const std::function<void(SceneObject&)>& prepare) {
    Lifecycle::TellParentChanged(copy);
    if (prepare) prepare(copy);
    Service<Lifecycle>().Refresh(copy);
}

SceneObject& Clone(const SceneObject& original, Transform* parent) {
    return Cloner::Clone(original, parent ? parent->scene() : Scenes::current(), parent);
}

}  // namespace

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    // Before Attach there is no object, so only the flag is stored; the later Wake does the sync.
    if (_object) Service<Lifecycle>().Sync(*this);
}

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {
    _transform._object = this;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = (parent ? parent->scene() : Scenes::current()).Add(std::move(name));
    object._transform.Link(parent);
    Service<Lifecycle>().Refresh(object);
    return &object;
}

std::string SceneObject::path() const {
    const Transform* parent = _transform.parent();
    return parent ? parent->object().path() + "/" + _name : _name;
}

void SceneObject::setLayer(int layer) {
    _layer = layer;
}

bool SceneObject::isTemplate() const {
    return _scene->holdsTemplates();
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    Service<Lifecycle>().Refresh(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // What joins a destroyed object is dead from the start, so look-ups skip it.
    if (!alive()) component->MarkDestroyed();
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    Service<Lifecycle>().Sync(component);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    SceneObject& copy = Clone(original, parent);
    Wake(copy, prepare);
    return &copy;
}

Component* InstantiateOwnerOf(const Component& original, Transform* parent,
                              const std::function<void(SceneObject&)>& prepare) {
    SceneObject& copy = Clone(original.object(), parent);
    // The transform is not in the component list, so this default stands when the original is the
    // transform itself.
    Component* counterpart = &copy.transform();
    size_t index = 0;
    for (const auto& component : original.object().components()) {
        // The index counts living components only, to match the copy's list: with a destroyed A
        // before B and C, C is third here but has index 1 in the copy.
        if (!component->alive()) continue;
        if (component.get() == &original) counterpart = copy.components()[index].get();
        ++index;
    }
    Wake(copy, prepare);
    return counterpart;
}

void Destroy(SceneObject* object, float delay) {
    if (IsAlive(object) && !object->isTemplate()) Service<Lifecycle>().DestroyLater(*object, delay);
}

void DestroyComponent(Component* component) {
    // A transform lives as long as its object and cannot be destroyed alone.
    if (!IsAlive(component) || component->object().isTemplate() || component == &component->transform()) return;
    Service<Lifecycle>().DestroyLater(*component, 0);
}

void KeepAcrossScenes(SceneObject& object) {
    object.transform().SetParent(nullptr);
    // SetParent without a parent leaves the scene as it is, so the tree is handed over separately.
    Scenes::app().TakeOver(object);
}

}  // namespace engine
