#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// What stays the same when an object is given a new parent.
enum class Keep { World, Local };

// An object's place, and its place in the hierarchy. Every scene object has exactly one.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return _position + Vec3(_anchor, 0); }
    Quat localRotation() const { return _rotation; }
    Vec3 localEulerAngles() const { return Math::ToEuler(_rotation); }
    Vec3 localScale() const { return _scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Math::Euler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const { return World()._worldRotation; }
    Vec3 eulerAngles() const { return Math::ToEuler(rotation()); }
    // Exact unless a parent that is scaled unevenly has a rotated child.
    Vec3 worldScale() const { return World()._worldScale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Math::Euler(degrees)); }

    Vec3 right() const { return rotation() * Right; }
    Vec3 up() const { return rotation() * Up; }
    Vec3 forward() const { return rotation() * Forward; }

    // About an axis of its own space.
    void Rotate(Vec3 axis, float degrees);

    const Mat4& localToWorld() const { return World()._world; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    // A collapsed axis (scale 0) gives 0, never a NaN.
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Differs from its last reading whenever this or an ancestor has been moved since.
    std::uint32_t stamp() const { return World()._stamp; }

    // The canvas lays rectangles out by this offset: localPosition = anchoredPosition + anchor. Elsewhere it is zero.
    Vec2 anchor() const { return _anchor; }
    Vec3 anchoredPosition() const { return _position; }
    void setAnchor(Vec2 anchor);
    void setAnchoredPosition(Vec3 position);

    Transform* parent() const { return _parent; }
    // Copy the list before changing the hierarchy inside a loop over it.
    const std::vector<Transform*>& children() const { return _children; }
    // The object moves to its new parent's scene. With no parent it stays in its scene, as a root.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    // True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by its path of names, "Panel/Button"; inactive ones count.
    Transform* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Cloner;
    friend class TemplateReader;

    const Transform& World() const {
        if (_stale) Refresh();
        return *this;
    }
    void Refresh() const;
    void Invalidate();
    void Link(Transform* parent);

    Vec3 _position;
    Vec2 _anchor;
    Quat _rotation;
    Vec3 _scale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Mat4 _world;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale;
    mutable std::uint32_t _stamp = 0;
    mutable bool _stale = true;
};

}  // namespace engine
