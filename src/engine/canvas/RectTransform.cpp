/*
 * Works out rectangles from anchors, margins and authored sizes, and keeps the transforms' anchors
 * in step with them. Sizes are pulled: each request climbs through the parents as far as it needs
 * to. Anchors are pushed: a change to a rectangle's shape ends in Refresh, which walks the whole
 * subtree below. The anchors may be left unset and then follow from the size, so the setters fix
 * them before a new size could change their meaning.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

constexpr Preset Presets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

// One, two or four numbers, repeated to make four.
Vec4 ReadFour(const FieldSource& source) {
    if (source.json().isNumber()) return Vec4(static_cast<float>(source.json().number()));
    Vec4 four;
    if (source.json().size() != 2) {
        FieldCodec<Vec4>::Read(four, source);
        return four;
    }
    Vec2 two;
    FieldCodec<Vec2>::Read(two, source);
    // Margins of [10, 20] become left 10, top 20, right 10, bottom 20, and an anchor of [0.5, 1]
    // becomes a single point, with equal min and max.
    return {two, two};
}

Anchors ReadAnchors(const FieldSource& source) {
    if (!source.json().isString()) {
        const Vec4 corners = ReadFour(source);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const auto preset = std::ranges::find(Presets, source.json().string(), &Preset::name);
    source.Expect(preset != std::end(Presets), R"(a place such as "center", "top-left" or "stretch-bottom")");
    return preset->anchors;
}

// Objects without a rectangle fill their parent, so they pass its size on.
Rect RectOf(const Transform* transform) {
    if (!transform) return {};
    if (const auto* own = transform->GetComponent<RectTransform>()) return own->rect();
    // The climb ends at the nearest rectangle, or with an empty one at the root. The result is
    // centred on the object's origin.
    const Vec2 size = RectOf(transform->parent()).size;
    return {size * -0.5f, size};
}

}  // namespace

void FieldCodec<Alignment>::Read(Alignment& value, const FieldSource& source) {
    const Anchors anchors = ReadAnchors(source);
    source.Expect(anchors.min == anchors.max, "a single point");
    value = {anchors.min};
}

void FieldCodec<Anchors>::Read(Anchors& value, const FieldSource& source) {
    value = ReadAnchors(source);
}

void FieldCodec<Margins>::Read(Margins& value, const FieldSource& source) {
    const Vec4 edges = ReadFour(source);
    value = {edges.x, edges.y, edges.z, edges.w};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* own = object.GetComponent<RectTransform>();
    if (own) return *own;
    // A new rectangle has size 0 and no anchors of its own, so it stretches over the parent, just
    // as the object did without one.
    own = object.AddComponent<RectTransform>();
    own->Refresh();
    return *own;
}

void RectTransform::Describe(Fields& f) {
    f("size", _sizeDelta)("anchor", _anchors)("pivot", _pivot)("margins", _margins);
}

Anchors RectTransform::anchors() const {
    if (_anchors) return *_anchors;
    // An axis of size 0 reaches to both edges: a size of (200, 0) gives anchors from (0.5, 0) to
    // (0.5, 1).
    const Vec2 reach = Vec2(glm::equal(_sizeDelta, Vec2(0))) * 0.5f;
    return {0.5f - reach, 0.5f + reach};
}

Margins RectTransform::marginsInEffect() const {
    const Vec2 stretched(glm::notEqual(anchorMin(), anchorMax()));
    return {_margins.left * stretched.x, _margins.top * stretched.y, _margins.right * stretched.x,
            _margins.bottom * stretched.y};
}

Rect RectTransform::AnchorBox() const {
    const Rect parent = RectOf(transform().parent());
    const auto [min, max] = anchors();
    // In the parent's space, and independent of this rectangle's own size. In a centred parent of
    // 800 by 600, full stretch with margins of 10 gives a box from (-390, -290) of 780 by 580.
    return marginsInEffect().Inset({parent.min + parent.size * min, parent.size * (max - min)});
}

Vec2 RectTransform::size() const {
    if (_drivenSize) return *_drivenSize;
    // With both anchors at one point the box has no size, so the climb through the parents can be
    // spared. A fitted width or height replaces the result along its axis only.
    const Vec2 size = anchorMin() == anchorMax() ? _sizeDelta : AnchorBox().size + _sizeDelta;
    return {_fittedWidth.value_or(size.x), _fittedHeight.value_or(size.y)};
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    return {-extent * pivot(), extent};
}

Vec2 RectTransform::fixedSize() const {
    return _sizeDelta * Vec2(glm::equal(anchorMin(), anchorMax()));
}

void RectTransform::setSize(Vec2 size) {
    // Without fixed anchors, a stretched axis would become a centred one as soon as its size is no
    // longer 0, and the box subtracted here would not be the one added later. Stretched over 800,
    // a wish for 300 is stored as 300 - 800 = -500.
    _anchors = anchors();
    setSizeDelta(size - AnchorBox().size);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    transform().setAnchoredPosition({position, transform().anchoredPosition().z});
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    // Shrinking to nothing must not be taken for a wish to stretch.
    if (_sizeDelta != Vec2(0)) _anchors = anchors();
    _sizeDelta = sizeDelta;
    // A size set by hand holds until the next Drive; fitted sizes stay in force.
    _drivenSize.reset();
    Refresh();
}

void RectTransform::setAnchorMin(Vec2 min) {
    _anchors = {min, anchorMax()};
    Refresh();
}

void RectTransform::setAnchorMax(Vec2 max) {
    _anchors = {anchorMin(), max};
    Refresh();
}

Vec2 RectTransform::offsetMin() const {
    // The pivot's share of the box cancels out, which leaves only the margin, the position and the
    // pivot's share of the added size. Size (200, 100) at position 0 with a central pivot gives
    // (-100, -50).
    return marginsInEffect().lower() + anchoredPosition() - _sizeDelta * pivot();
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (1.0f - pivot()) - marginsInEffect().upper();
}

void RectTransform::setOffsetMin(Vec2 offset) {
    SetOffsets(offset, offsetMax());
}

void RectTransform::setOffsetMax(Vec2 offset) {
    SetOffsets(offsetMin(), offset);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _anchors = anchors();
    // Offsets count from the bare anchors and already contain the margins, which would otherwise
    // be applied twice. Offsets (10, 10) and (-10, -10) then store a size of (-20, -20), which is
    // 20 less than the anchors span.
    _margins = {};
    setAnchoredPosition(min + (max - min) * pivot());
    setSizeDelta(max - min);
}

void RectTransform::Drive(Vec2 size) {
    // Layouts repeat the same size frame after frame, and this spares them the walk through the
    // subtree.
    if (_drivenSize == size) return;
    _drivenSize = size;
    Refresh();
}

void RectTransform::Fit(std::optional<float> width, std::optional<float> height) {
    if (width == _fittedWidth && height == _fittedHeight) return;
    _fittedWidth = width;
    _fittedHeight = height;
    Refresh();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect box = rect();
    const auto corner = [&](float x, float y) { return transform().TransformPoint({x, y, 0}); };
    return {corner(box.min.x, box.min.y), corner(box.min.x, box.max().y), corner(box.max().x, box.max().y),
            corner(box.max().x, box.min.y)};
}

Rect RectTransform::screenRect() const {
    const auto [a, b, c, d] = worldCorners();
    const Vec2 min(glm::min(glm::min(a, b), glm::min(c, d)));
    const Vec2 max(glm::max(glm::max(a, b), glm::max(c, d)));
    return {min, max - min};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(transform().InverseTransformPoint({screenPoint, 0}));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // Scaled to nothing, it would see every point at its own pivot.
    const Vec3 scale = transform().worldScale();
    return scale.x != 0 && scale.y != 0 && rect().Contains(ScreenToLocal(screenPoint));
}

// A parent without a rectangle has no hook of its own that would place it.
void RectTransform::OnCreate() {
    // If the nearest rectangle is further up than the parent, refreshing from there also places
    // the objects in between. Otherwise it is enough to start here.
    const Transform* parent = transform().parent();
    RectTransform* above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    (above && &above->transform() != parent ? above : this)->Refresh();
}

void RectTransform::OnParentChanged() {
    // A size driven by the former parent's layout means nothing under the new one; a canvas keeps
    // its driven size.
    if (!GetComponent<Canvas>()) _drivenSize.reset();
    Refresh();
}

// Sizes are worked out on demand, but transforms are read directly, so every anchor below must be kept up to date.
void RectTransform::Refresh() {
    // The order of the visit does not matter, since each anchor is computed from rectangles and
    // not from other anchors. Inactive objects are included, so that they are in place when they
    // are activated.
    object().Visit(Inactive::Include, [](SceneObject& object) {
        Vec2 anchor = RectOf(object.transform().parent()).center();
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            const Rect box = rect->AnchorBox();
            // The anchor is the pivot's point within the box: a box from (-400, -300) of 800 by
            // 600 with pivot (0, 1) gives (-400, 300).
            anchor = box.min + box.size * rect->pivot();
        }
        if (anchor != object.transform().anchor()) object.transform().setAnchor(anchor);
    });
}

}  // namespace engine
