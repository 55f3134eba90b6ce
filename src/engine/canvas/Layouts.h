#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

// Tells the layout above how to treat its object. Authored: "preferredWidth", "preferredHeight", "flexible" (its share
// of the room left over in a row or column) and "ignoreLayout".
class LayoutElement final : public Component {
public:
    std::optional<float> preferredWidth() const { return _preferredWidth; }
    std::optional<float> preferredHeight() const { return _preferredHeight; }
    void setPreferredWidth(float width) { _preferredWidth = width; }
    void setPreferredHeight(float height) { _preferredHeight = height; }
    float flexible() const { return _flexible; }
    bool ignoreLayout() const { return _ignoreLayout; }

    void Describe(Fields& f) override;

private:
    std::optional<float> _preferredWidth, _preferredHeight;
    float _flexible = 0;
    bool _ignoreLayout = false;
};

// Places and sizes its object's active children, at the end of every frame. A child is as large as its LayoutElement
// says, else as its rectangle's "size"; where that is 0, as its Text or its own layout needs.
// Authored: "spacing", "padding" (Margins), "align" (an Alignment), and "fitWidth" and "fitHeight" to make its own
// rectangle just large enough.
class LayoutGroup : public Component {
public:
    // Arranges the layouts on and below the rectangle now.
    static void Rebuild(RectTransform& root);

    void Arrange();
    void Describe(Fields& f) override;

protected:
    struct Item {
        RectTransform* rect;
        Vec2 size;  // 0 along an axis where it has no wish
        float flexible;
    };

    virtual Vec2 Measure(const std::vector<Item>& items) const = 0;
    virtual void Place(const std::vector<Item>& items, const Rect& area) const = 0;
    static void Put(const Item& item, const Rect& slot);

    float _spacing = 0;
    Alignment _align;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Item> Items() const;
    Vec2 WishOf(RectTransform& child) const;

    Margins _padding;
    bool _fitWidth = false;
    bool _fitHeight = false;
};

// Children one after another. One with no size across the line fills it; those with none along it share what is left.
// When they do not fit, texts and flexible ones give way.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Place(const std::vector<Item>& items, const Rect& area) const override;

    int _axis;
};

// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Equal cells, row by row from the top left. Also authored: "columns", "cellSize".
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& f) override;
    void Verify() override;

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Place(const std::vector<Item>& items, const Rect& area) const override;

    int _columns = 1;
    Vec2 _cellSize{100, 100};
};

}  // namespace engine
