/*
 * Keeps an object's local place and works out its world place on demand. Setters store a local
 * value and mark the transform and those below it stale; the next world reading recomputes what is
 * stale, parents first. World setters convert to the parent's space and go through the local ones.
 * SetParent also moves the tree between scenes and reports to Lifecycle.
 */
#include "engine/scene/Transform.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/internal/Lifecycle.h"

namespace engine {
namespace {

Vec3 DivideOr(Vec3 value, Vec3 by, Vec3 fallback) {
    // Most things are not scaled, and a division by one changes nothing.
    if (by == Vec3(1)) return value;
    // Axes are handled one by one: (6, 4, 5) by (3, 0, 1) gives 2 for x, the fallback's y, and 5
    // for z.
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(by[axis]) > 1e-8f ? value[axis] / by[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
    // With an anchor of (10, 0), asking for x = 12 stores 2.
    setAnchoredPosition(position - Vec3(_anchor, 0));
}

void Transform::setAnchoredPosition(Vec3 position) {
    if (position == _position) return;
    _position = position;
    Invalidate();
}

void Transform::setAnchor(Vec2 anchor) {
    if (anchor == _anchor) return;
    _anchor = anchor;
    Invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == _rotation) return;
    // Unit length matters, because the conjugate is used as the inverse elsewhere.
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    Invalidate();
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 axis, float degrees) {
    setLocalRotation(_rotation * Math::AngleAxis(degrees, axis));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The ancestors are undone first, from the root down; then come this one's position, rotation
    // and scale. At x = 10 with scale 2 and no rotation, x = 14 becomes 2.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(_rotation) * (inParent - localPosition()), _scale, {});
}

void Transform::Refresh() const {
    _world = Math::Compose(localPosition(), _rotation, _scale);
    _worldRotation = _rotation;
    _worldScale = _scale;
    if (_parent) {
        const Transform& parent = _parent->World();
        _world = parent._world * _world;
        _worldRotation = parent._worldRotation * _rotation;
        _worldScale *= parent._worldScale;
    }
    _stale = false;
    ++_stamp;
}

// Refresh brings the ancestors up to date before it clears its own flag, so a fresh transform
// never sits below a stale one and the walk can stop early.
void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::Link(Transform* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Invalidate();
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(object().path() + " cannot be its own parent.");
    // A shell takes no new place in the hierarchy.
    if (parent && !alive()) return;

    // The world values are read before Link, after which they would follow the new parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    Link(parent);
    if (parent) parent->scene().TakeOver(object());
    Lifecycle::TellParentChanged(object());
    if (keep == Keep::World) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // World scale 6 under a parent of 3 gives a local 2; where the parent's axis is 0, the
        // local scale stays.
        setLocalScale(parent ? DivideOr(oldScale, parent->worldScale(), _scale) : oldScale);
    }
    Service<Lifecycle>().Refresh(object());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // For "Panel/Button", a Panel without a Button does not end the search; the next sibling
        // of that name is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
