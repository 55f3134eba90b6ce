/*
 * Resets, clears, measures, re-pivots and scales transforms and their children. Both
 * CalculateBounds overloads turn the transform for the measurement, and KeptPlace puts it back
 * when its scope ends. MovePivotToBoundsCenter passes the measured centre on to PivotTo, which
 * moves the parent under children that stay in place.
 */
#include "tools/scene/TransformExtensions.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tools/math/BoundsUtils.h"

namespace rollcall::TransformExtensions {

using engine::Bounds;
using engine::Quat;
using engine::Renderer;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

// Puts a transform back exactly where it was when this was made.
class KeptPlace {
public:
    // Local values can be set back unchanged, whereas world values would have to be converted
    // through the parent.
    explicit KeptPlace(Transform& transform)
        : _transform(transform), _position(transform.localPosition()), _rotation(transform.localRotation()) {}
    // A copy would put the transform back a second time, at the end of its own life.
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;
    ~KeptPlace() {
        _transform.setLocalPosition(_position);
        _transform.setLocalRotation(_rotation);
    }

private:
    Transform& _transform;
    Vec3 _position;
    Quat _rotation;
};

std::vector<Transform*> ChildrenLastToFirst(const Transform& transform) {
    return {transform.children().rbegin(), transform.children().rend()};
}

void EncloseRenderers(Bounds& bounds, const Transform& transform) {
    for (const Renderer* renderer : transform.GetComponentsInChildren<Renderer>()) {
        bounds.Encapsulate(renderer->bounds());
    }
}

}  // namespace

void Reset(Transform& transform) {
    ResetPosition(transform);
    ResetRotation(transform);
    ResetScale(transform);
}

void ResetPosition(Transform& transform) {
    transform.setLocalPosition(Vec3(0));
}

void ResetRotation(Transform& transform) {
    transform.setLocalRotation(Quat());
}

void ResetScale(Transform& transform) {
    transform.setLocalScale(Vec3(1));
}

void DestroyAllChildren(Transform& transform, int startFrom) {
    const auto& children = transform.children();
    // With five children and startFrom 2, this destroys 4, 3 and 2. A negative startFrom counts as
    // 0, and the signed index lets the loop end at once when there are no children.
    for (auto i = std::ssize(children) - 1; i >= std::max(startFrom, 0); --i) engine::Destroy(&children[i]->object());
}

void DestroyAllChildren(Transform& transform, const SceneObject& except) {
    const SceneObject* const spared[] = {&except};
    DestroyAllChildren(transform, spared);
}

void DestroyAllChildren(Transform& transform, std::span<const SceneObject* const> except) {
    for (const Transform* child : ChildrenLastToFirst(transform)) {
        if (std::ranges::find(except, &child->object()) == except.end()) engine::Destroy(&child->object());
    }
}

void MoveAllChildren(Transform& transform, Transform* newParent) {
    // SetParent changes the child list, so the loop runs over a copy of it.
    for (Transform* child : ChildrenLastToFirst(transform)) child->SetParent(newParent);
}

std::vector<Transform*> FindAll(const Transform& transform, std::string_view name, bool contains) {
    std::vector<Transform*> found;
    for (Transform* child : transform.children()) {
        if (contains ? child->name().find(name) != std::string::npos : child->name() == name) found.push_back(child);
    }
    return found;
}

Bounds CalculateBounds(Transform& transform, std::span<Renderer* const> except) {
    auto renderers = transform.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [&](Renderer* renderer) { return std::ranges::find(except, renderer) != except.end(); });
    // Returns before the transform has been touched.
    if (renderers.empty()) return {};

    // Lives until the result has been computed, so the renderers are measured at the origin and
    // the transform is restored afterwards. Scale isn't reset and still counts.
    const KeptPlace kept(transform);
    transform.setPosition(Vec3(0));
    transform.setRotation(Quat());
    return BoundsUtils::Calculate(renderers);
}

Bounds CalculateBounds(std::span<Transform* const> transforms) {
    Bounds bounds;
    for (Transform* transform : transforms) {
        const KeptPlace kept(*transform);
        transform->setRotation(Quat());
        EncloseRenderers(bounds, *transform);
        // Shifts the whole box gathered so far, not just this transform's share, so the order of
        // the transforms affects the result.
        bounds.center -= transform->position();
    }
    return bounds;
}

Bounds CalculateBoundsWithTransforms(const Transform& transform) {
    // The box starts as a point at the transform, so it contains that point even if the renderers
    // lie elsewhere.
    Bounds bounds{transform.position(), Vec3(0)};
    EncloseRenderers(bounds, transform);
    return bounds;
}

void PivotTo(Transform& transform, Vec3 position) {
    const Vec3 shift = position - transform.position();
    transform.setPosition(position);
    // The children were carried along by the shift and are moved back by it. If the parent goes
    // from x = 2 to 5, a child at 7 is carried to 10 and returned to 7.
    for (Transform* child : transform.children()) child->setPosition(child->position() - shift);
}

void MovePivotToBoundsCenter(Transform& transform) {
    PivotTo(transform, transform.position() + CalculateBounds(transform).center);
}

void BillboardView(Transform& transform, const engine::Camera& camera) {
    transform.setRotation(camera.transform().rotation());
}

void ScaleAroundRelative(Transform& target, Vec3 pivot, Vec3 factor) {
    // On one axis, pivot 1, position 3 and factor 2 give 1 + (3 - 1) * 2 = 5.
    target.setLocalPosition(pivot + (target.localPosition() - pivot) * factor);
    target.setLocalScale(target.localScale() * factor);
}

void ScaleAround(Transform& target, Vec3 pivot, Vec3 newScale) {
    Vec3 factor(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A scale of 0 allows no ratio, so that axis keeps factor 1 and its position.
        if (const float scale = target.localScale()[axis]; scale != 0) factor[axis] = newScale[axis] / scale;
    }
    ScaleAroundRelative(target, pivot, factor);
    // Multiplying would leave an axis of scale 0 at 0, so the wanted scale is set outright.
    target.setLocalScale(newScale);
}

}  // namespace rollcall::TransformExtensions
