/*
 * Collects a group's active children with the sizes they wish for, then gives each one a slot
 * inside the group's rectangle. Arrange fits its own rectangle first, if asked to, and places the
 * items afterwards, so that they divide the size that results. Wishes are measured from the inside
 * out through nested layouts, while sizes are driven from the outside in.
 */
#include "engine/canvas/Layouts.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"

namespace engine {

void LayoutElement::Describe(Fields& f) {
    f("preferredWidth", _preferredWidth)("preferredHeight", _preferredHeight);
    f("flexible", _flexible)("ignoreLayout", _ignoreLayout);
}

void LayoutGroup::Describe(Fields& f) {
    f("spacing", _spacing)("padding", _padding)("align", _align)("fitWidth", _fitWidth)("fitHeight", _fitHeight);
}

void LayoutGroup::OnEnable() {
    Service<CanvasSystem>().Add(*this);
}

void LayoutGroup::OnDisable() {
    Service<CanvasSystem>().Remove(*this);
}

// An inner layout divides the size that the outer one drives into it, so this relies on the search
// yielding parents before their children.
void LayoutGroup::Rebuild(RectTransform& root) {
    for (LayoutGroup* layout : root.GetComponentsInChildren<LayoutGroup>()) {
        if (layout->enabled()) layout->Arrange();
    }
}

void LayoutGroup::Arrange() {
    RectTransform& own = RectTransform::Of(object());
    const std::vector<Item> items = Items();
    if (_fitWidth || _fitHeight) {
        const Vec2 needed = Measure(items) + _padding.total();
        own.Fit(_fitWidth ? std::optional(needed.x) : std::nullopt,
                _fitHeight ? std::optional(needed.y) : std::nullopt);
    }
    Place(items, _padding.Inset(own.rect()));
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (const Transform* child : transform().children()) {
        if (!child->object().activeSelf()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->ignoreLayout()) continue;
        RectTransform& rect = RectTransform::Of(child->object());
        Item item{&rect, WishOf(rect), 0};
        if (element) {
            item.size = {element->preferredWidth().value_or(item.size.x),
                         element->preferredHeight().value_or(item.size.y)};
            item.flexible = element->flexible();
        }
        items.push_back(item);
    }
    return items;
}

Vec2 LayoutGroup::WishOf(RectTransform& child) const {
    const Vec2 fixed = child.fixedSize();
    if (fixed.x > 0 && fixed.y > 0) return fixed;
    Vec2 needed{};
    if (auto* text = child.GetComponent<Text>()) {
        // Wrapping makes a text's height depend on its width, so a text without a fixed width is
        // measured at the group's width inside the padding.
        needed = text->PreferredSize(fixed.x > 0 ? fixed.x : RectTransform::Of(object()).width() - _padding.total().x);
    } else if (const auto* inner = child.GetComponent<LayoutGroup>()) {
        needed = inner->Measure(inner->Items()) + inner->_padding.total();
    }
    return {fixed.x > 0 ? fixed.x : needed.x, fixed.y > 0 ? fixed.y : needed.y};
}

void LayoutGroup::Put(const Item& item, const Rect& slot) {
    item.rect->Drive(slot.size);
    Transform& transform = item.rect->transform();
    // Slots lie in the group's space, but a position runs from the child's anchor to its pivot: a
    // slot at (10, 20) of size (100, 50), with a central pivot and the anchor at (0, 0), gives
    // (60, 45).
    const Vec2 position = slot.min + slot.size * item.rect->pivot() - transform.anchor();
    if (position != item.rect->anchoredPosition()) item.rect->setAnchoredPosition(position);
}

Vec2 LineLayout::Measure(const std::vector<Item>& items) const {
    Vec2 size{};
    for (const Item& item : items) {
        size[_axis] += item.size[_axis] + (&item == items.data() ? 0 : _spacing);
        size[1 - _axis] = std::max(size[1 - _axis], item.size[1 - _axis]);
    }
    return size;
}

void LineLayout::Place(const std::vector<Item>& items, const Rect& area) const {
    const int across = 1 - _axis;
    const float spare = area.size[_axis] - Measure(items)[_axis];
    const auto weightOf = [&](const Item& item) {
        // Room to spare is shared by weight: with no spacing, sizes 100, 0 and 50 with flexible 0,
        // 0 and 3 leave 150 of 300 for weights 0, 1 and 3, and become 100, 37.5 and 162.5.
        if (spare >= 0) return item.flexible == 0 && item.size[_axis] == 0 ? 1 : item.flexible;
        // Short of room, items give way in proportion to their size; one with a fixed size and no
        // flexible share keeps it.
        return item.flexible > 0 || item.rect->fixedSize()[_axis] == 0 ? item.size[_axis] : 0;
    };
    float weights = 0;
    for (const Item& item : items) weights += weightOf(item);
    // At -1 an item that gives way has shrunk to nothing, so the limit keeps sizes from turning
    // negative.
    const float perWeight = weights > 0 ? (spare >= 0 ? spare / weights : std::max(spare / weights, -1.0f)) : 0;

    const float unused = spare - perWeight * weights;
    const bool downwards = _axis == 1;
    // What no weight took up is split by the alignment, counted from the top in a column.
    float passed = unused * (downwards ? 1 - _align.at.y : _align.at.x);
    for (const Item& item : items) {
        Rect slot{{}, item.size};
        slot.size[_axis] += perWeight * weightOf(item);
        if (item.rect->fixedSize()[across] == 0 && (slot.size[across] == 0 || slot.size[across] > area.size[across])) {
            slot.size[across] = area.size[across];
        }
        slot.min[_axis] = downwards ? area.max().y - passed - slot.size.y : area.min.x + passed;
        slot.min[across] = area.min[across] + (area.size[across] - slot.size[across]) * _align.at[across];
        Put(item, slot);
        passed += slot.size[_axis] + _spacing;
    }
}

void GridLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("columns", _columns)("cellSize", _cellSize);
}

void GridLayout::Verify() {
    if (_columns < 1) throw ContentError("a grid needs at least one column");
}

Vec2 GridLayout::Measure(const std::vector<Item>& items) const {
    const int count = static_cast<int>(items.size());
    const Vec2 cells(std::min(count, _columns), (count + _columns - 1) / _columns);
    // Seven items in 3 columns take (7 + 2) / 3 = 3 rows. Without items the sum comes to minus one
    // spacing, hence the bound at 0.
    return glm::max(cells * (_cellSize + _spacing) - _spacing, 0.0f);
}

void GridLayout::Place(const std::vector<Item>& items, const Rect& area) const {
    const Vec2 size = Measure(items);
    // This is the bottom left of the top left cell; with 3 columns, item 4 lies one cell to the
    // right and one below.
    const Vec2 firstCell = area.min + (area.size - size) * _align.at + Vec2(0, size.y - _cellSize.y);
    for (int i = 0; const Item& item : items) {
        Put(item, {firstCell + Vec2(i % _columns, -(i / _columns)) * (_cellSize + _spacing), _cellSize});
        ++i;
    }
}

}  // namespace engine
