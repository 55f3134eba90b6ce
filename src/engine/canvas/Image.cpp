/*
 * Draws an image as polygons in its colour. Draw picks one of three ways: a plain rect without a
 * sprite, nine pieces for a sprite with borders, or else one piece. A Brush cuts each piece to the
 * fill and splits it along the gradient before the painter gets it. Fill and gradient are measured
 * over the whole area, not the piece, so that the nine pieces join up.
 */
#include "engine/canvas/Image.h"

#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GradientEffect.h"
#include "engine/canvas/internal/draw/Painter.h"

namespace engine {
namespace {

// In canvas units. Anything larger is a backdrop or a glow, and not worth the time to rasterise it in full.
constexpr float LargestSharpSide = 800;
// Unlike the limit above, this one applies after the canvas scale is counted in.
constexpr float LargestCopySide = 1024;

std::optional<Margins> BordersOf(const Sprite& sprite) {
    constexpr std::string_view Attribute = "data-slice=\"";
    const size_t start = sprite.svg().find(Attribute);
    if (start == std::string::npos) return {};
    std::istringstream numbers(sprite.svg().substr(start + Attribute.size(), 64));
    Margins borders;
    numbers >> borders.left;
    // Four numbers are left, top, right and bottom. With fewer, the first goes for all sides: 12
    // alone means 12 all round.
    if (numbers >> borders.top >> borders.right >> borders.bottom) return borders;
    return Margins{borders.left, borders.left, borders.left, borders.left};
}

// Cuts the pieces of one image down to its fill, shades them with its gradient and paints them.
struct Brush {
    Painter& painter;
    Rect area;
    Color color;
    Image::Fill fill;
    float amount;
    const GradientEffect* effect;

    void Paint(const Rect& rect, const Rect& texels) const {
        if (rect.size.x <= 0 || rect.size.y <= 0) return;
        Polygon piece(rect, texels, color);
        if (amount < 1) {
            // Cut keeps the side its second argument points to: at 0.25 of an area 200 wide,
            // LeftToRight keeps the first 50.
            const Vec2 filled = area.size * amount;
            switch (fill) {
                case Image::Fill::LeftToRight: piece.Cut(area.min + filled, {-1, 0}); break;
                case Image::Fill::RightToLeft: piece.Cut(area.max() - filled, {1, 0}); break;
                case Image::Fill::BottomToTop: piece.Cut(area.min + filled, {0, -1}); break;
                case Image::Fill::TopToBottom: piece.Cut(area.max() - filled, {0, 1}); break;
                case Image::Fill::Clockwise: return PaintSector(piece, 1);
                case Image::Fill::Anticlockwise: return PaintSector(piece, -1);
            }
        }
        Shade(piece);
    }

    // One half of the dial at a time, since a sector of more than a half is not convex.
    void PaintSector(const Polygon& piece, float side) const {
        // The hand starts at the top. At 0.25 clockwise, behindHand is (0, 1) and leaves the top
        // right quarter.
        const float angle = amount * 2 * Math::Pi;
        const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
        Polygon firstHalf = piece;
        firstHalf.Cut(area.center(), {side, 0});
        if (amount < 0.5f) firstHalf.Cut(area.center(), behindHand);
        Shade(firstHalf);
        if (amount <= 0.5f) return;
        Polygon secondHalf = piece;
        secondHalf.Cut(area.center(), {-side, 0});
        // At 0.75 clockwise this keeps the lower left quarter, beside a right half left whole.
        secondHalf.Cut(area.center(), behindHand);
        Shade(secondHalf);
    }

    // One band between each two keys of the gradient; the clear ones cost nothing.
    void Shade(const Polygon& piece) const {
        if (!effect) return painter.Add(piece);
        const int axis = effect->horizontal() ? 0 : 1;
        const Vec2 along(1 - axis, axis);
        const auto& keys = effect->gradient().keys;
        // There is one more band than keys, as the outer two lie before the first key and after
        // the last.
        for (size_t i = 0; i <= keys.size(); ++i) {
            Polygon band = piece;
            if (i > 0) band.Cut(area.min + area.size * keys[i - 1].position, along);
            if (i < keys.size()) band.Cut(area.min + area.size * keys[i].position, -along);
            bool shows = false;
            for (Polygon::Corner& corner : band.corners()) {
                const float position = (corner.position - area.min)[axis] / area.size[axis];
                corner.color = corner.color * effect->gradient().Evaluate(position);
                // Alpha that rounds to 0 of 255 does not show: 0.001 gives 0.255 and is left out.
                shows |= corner.color.a * 255 >= 0.5f;
            }
            if (shows) painter.Add(band);
        }
    }

    void PaintSliced(const Rect& texels, Vec2 spriteSize, const Margins& borders, float unitsPerPixel) const {
        // The copy in the atlas can have another scale than the sprite, so the borders are
        // converted for it.
        const Vec2 texelsPerPixel = texels.size / spriteSize;
        // Four lines each way bound three columns and three rows; the corners keep to the border
        // size while the middles take up the rest.
        const std::array at{area.min, area.min + borders.lower() * unitsPerPixel,
                            area.max() - borders.upper() * unitsPerPixel, area.max()};
        const std::array uv{texels.min, texels.min + borders.lower() * texelsPerPixel,
                            texels.max() - borders.upper() * texelsPerPixel, texels.max()};
        const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
            const Vec2 min(lines[column].x, lines[row].y);
            return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) Paint(cell(at, column, row), cell(uv, column, row));
        }
    }
};

// The scale to rasterise at. It follows the canvas rather than the object, which pops and pulses.
float CopyScale(const Image& image, float unitsPerPixel) {
    const auto* canvas = image.GetComponentInParent<Canvas>();
    const Vec2 size = image.sprite()->size();
    const float side = std::max(size.x, size.y);
    const float units = std::min(side * unitsPerPixel, LargestSharpSide);
    // A side of 1000 at 1 unit per pixel on a canvas scaled by 2 goes to 800, 1600 and then 1024,
    // so the result is 1.024.
    return std::min(units * canvas->scaleFactor(), LargestCopySide) / side;
}

}  // namespace

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", _sprite)("stretch", _stretch)("borderScale", _borderScale)("fill", _fill)("fillAmount", _fillAmount);
}

void Image::Draw(Painter& painter) {
    const Rect rect = rectTransform().rect();
    if (alpha() <= 0 || _fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    const auto* effect = GetComponent<GradientEffect>();
    Brush brush{painter, rect, color(), _fill, _fillAmount, effect && effect->enabled() ? effect : nullptr};
    if (!_sprite) return brush.Paint(rect, painter.atlas().white());

    // The SVG text is searched again only when the sprite has changed.
    if (_bordersOf != _sprite) _borders = BordersOf(*_sprite);
    _bordersOf = _sprite;
    const Vec2 size = _sprite->size();
    if (_borders) {
        // Corners that do not fit shrink, and stay round.
        const Vec2 room = rect.size / glm::max(_borders->total(), 1.0f);
        // With a borderScale of 1, borders of 20 and 20 in a width of 20 give 0.5: each takes 10,
        // and the empty middle is skipped by Paint.
        const float scale = std::min({_borderScale, room.x, room.y});
        return brush.PaintSliced(painter.atlas().Find(*_sprite, CopyScale(*this, scale)), size, *_borders, scale);
    }

    const Vec2 room = rect.size / size;
    // Stretched, the larger ratio asks for a copy fine enough for both axes; otherwise the smaller
    // one fits the whole sprite in.
    const float scale = _stretch ? std::max(room.x, room.y) : std::min(room.x, room.y);
    // A sprite of 100 by 50 in a square of 200 becomes 200 by 100, centred, and fill and gradient
    // follow that area.
    if (!_stretch) brush.area = {rect.center() - size * scale * 0.5f, size * scale};
    brush.Paint(brush.area, painter.atlas().Find(*_sprite, CopyScale(*this, scale)));
}

}  // namespace engine
