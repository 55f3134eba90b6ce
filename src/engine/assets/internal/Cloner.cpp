/*
 * Copies a tree of scene objects, or one asset, by making new objects and carrying over the fields
 * that their Describe lists. For a tree, CopyTree first builds the new objects and links each
 * original to its copy through _twin. The field pass then copies the values and re-points
 * references by those links, which are cleared at the end. Cloning an asset sets no links of its
 * own.
 */
#include "engine/assets/internal/Cloner.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Reuses its two lists, since a level is thousands of components.
class FieldCopier {
public:
    void Copy(const Object& original, Object& copy) {
        _from.Clear();
        _to.Clear();
        const_cast<Object&>(original).Describe(_from);
        copy.Describe(_to);
        // This brings over the original's pointers, so re-pointing has to come after it.
        _to.CopyFrom(_from);
        _to.Repoint();
    }

private:
    Fields _from, _to;
};

template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Object> object) {
    // The cast is unchecked: the caller must know the type, as it does when MakeAnother has made
    // the same one as the original.
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace

SceneObject& Cloner::Clone(const SceneObject& original, Scene& scene, Transform* parent) {
    // Every object gets its twin first, so that references to any of them can be re-pointed.
    std::vector<const Object*> originals;
    SceneObject& copy = CopyTree(original, scene, originals);
    FieldCopier copier;
    for (const Object* object : originals) copier.Copy(*object, *object->_twin);
    // Left set, these links would make a later clone re-point its references to this copy.
    for (const Object* object : originals) object->_twin = nullptr;
    copy._transform.Link(parent);
    return copy;
}

SceneObject& Cloner::CopyTree(const SceneObject& original, Scene& scene, std::vector<const Object*>& originals) {
    const auto pair = [&](const Object& from, Object& to) {
        from._twin = &to;
        originals.push_back(&from);
    };
    SceneObject& copy = scene.Add(original._name);
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    pair(original, copy);

    const Transform& from = original._transform;
    Transform& to = copy._transform;
    to._position = from._position;
    to._anchor = from._anchor;
    to._rotation = from._rotation;
    to._scale = from._scale;
    pair(from, to);

    copy._components.reserve(original._components.size());
    for (const auto& component : original._components) {
        // A component that is no longer alive is neither copied nor paired.
        if (!component->alive()) continue;
        Component& twin = copy.Attach(Downcast<Component>(MakeAnother(*component)));
        twin._enabled = component->_enabled;
        pair(*component, twin);
    }
    to._children.reserve(from._children.size());
    for (const Transform* child : from._children) CopyTree(child->object(), scene, originals)._transform.Link(&to);
    return copy;
}

std::unique_ptr<Asset> Cloner::Clone(const Asset& original) {
    auto copy = Downcast<Asset>(MakeAnother(original));
    copy->_name = original._name;
    FieldCopier().Copy(original, *copy);
    copy->Verify();
    return copy;
}

std::unique_ptr<Object> Cloner::MakeAnother(const Object& original) {
    if (!original._make) throw std::logic_error(TypeName(typeid(original)) + " was not authored and cannot be copied.");
    auto made = original._make();
    // Passed on so that the copy can itself be copied.
    made->_make = original._make;
    return made;
}

std::unique_ptr<Asset> CopyAsset(const Asset& original) {
    return Cloner::Clone(original);
}

}  // namespace engine
