/*
 * Packs glyphs and sprites into one texture and remembers where each lies. Pictures stand side by
 * side on shelves stacked down the texture, and both Find methods add what is missing. When
 * nothing fits, Add returns an empty place and marks the atlas full; Fill reacts by resetting it
 * and drawing again. A reset voids all places given out before, so they must not be kept beyond
 * it.
 */
#include "engine/canvas/draw/Atlas.h"

#include "engine/Engine.h"
#include "engine/canvas/text/Font.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;
constexpr int Gap = 2;
// A drawing is rasterised at this many sizes per doubling, so that a growing image does not fill the atlas.
constexpr float SizesPerOctave = 3;

Bitmap Halved(const Bitmap& whole) {
    Bitmap half(glm::max(whole.size() / 2, 1));
    // The clamp matters for a side of one pixel, where both samples read the same row or column.
    const auto at = [&](int x, int y) {
        const Color32 pixel = whole.At(std::min(x, whole.size().x - 1), std::min(y, whole.size().y - 1));
        return Color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
                     static_cast<float>(pixel.a)};
    };
    for (int y = 0; y < half.size().y; ++y) {
        for (int x = 0; x < half.size().x; ++x) {
            const Color sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
            half.At(x, y) = Color32::From(sum * (0.25f / 255));
        }
    }
    return half;
}

}  // namespace

Atlas::Atlas(IVec2 size) {
    Reset(size);
}

void Atlas::Reset(IVec2 size) {
    if (_texture && _texture->size() == size)
        _texture->Clear();
    else
        _texture = std::make_unique<Texture>(size, Texture::Kept::OnGpuOnly);
    _shelves.clear();
    _glyphs.clear();
    _sprites.clear();
    _full = false;
    _white = Add(Bitmap({4, 4}, Color32{}));
}

void Atlas::Fill(const std::function<void()>& draw) {
    draw();
    // The first round clears the atlas at its present size, which may suffice once pictures no
    // longer in use are gone. After that the sides double in turn, from 1024 by 1024 to 2048 by
    // 1024 and so on. The drawing must start over each time, as all places have changed.
    for (IVec2 size = _texture->size(); _full && size.y <= LargestSide;
         size[size.x <= size.y && size.x < LargestSide ? 0 : 1] *= 2) {
        Reset(size);
        draw();
    }
}

Rect Atlas::Add(const Bitmap& picture) {
    const IVec2 needed = picture.size() + Gap;
    const IVec2 room = _texture->size() - Gap;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
        // The picture must fill at least two thirds of the shelf's height: one needing 20 goes on
        // shelves 20 to 30 high.
        return needed.y <= s.height && needed.y * 3 >= s.height * 2 && s.used + needed.x <= room.x;
    });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + needed.y <= room.y && needed.x <= room.x) {
            // An eighth of extra height lets slightly taller pictures join later. New shelves go
            // at the end, so the last is also the lowest.
            shelf = _shelves.insert(shelf, {y, needed.y + needed.y / 8, 0});
        } else {
            // Wasting the height of a taller shelf is better than emptying the atlas, or enlarging it.
            shelf = std::ranges::find_if(
                _shelves, [&](const Shelf& s) { return needed.y <= s.height && s.used + needed.x <= room.x; });
            if (shelf == _shelves.end()) return AddAcrossShelves(picture);
        }
    }
    const IVec2 at = IVec2(shelf->used, shelf->y) + Gap;
    shelf->used += needed.x;
    _texture->Write(picture, at);
    return {at, picture.size()};
}

// So is standing a tall picture across several shelves, to the right of all that they hold; below the last, if need
// be, a new shelf takes the rest of it.
Rect Atlas::AddAcrossShelves(const Bitmap& picture) {
    const IVec2 needed = picture.size() + Gap;
    const IVec2 room = _texture->size() - Gap;
    for (size_t first = 0; first < _shelves.size(); ++first) {
        const int top = _shelves[first].y;
        int x = 0;
        size_t end = first;
        for (; end < _shelves.size() && _shelves[end].y < top + needed.y; ++end) x = std::max(x, _shelves[end].used);
        const int below = _shelves.back().y + _shelves.back().height;
        // How far the picture hangs below the last shelf: with shelves ending at 60, one that
        // needs 80 from the top leaves 20. It is negative if the picture ends within that shelf.
        const int rest = end == _shelves.size() ? top + needed.y - below : 0;
        if (x + needed.x > room.x || below + std::max(rest, 0) > room.y) continue;
        // Room left over beside the picture on the less filled shelves is given up, so that one
        // number per shelf still describes what is taken.
        for (size_t i = first; i < end; ++i) _shelves[i].used = x + needed.x;
        if (rest > 0) _shelves.push_back({below, rest, x + needed.x});
        const IVec2 at = IVec2(x, top) + Gap;
        _texture->Write(picture, at);
        return {at, picture.size()};
    }
    _full = true;
    return {};
}

Rect Atlas::Find(Glyph& glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(&glyph);
    if (!isNew) return entry->second;
    Service<Font>().Paint(glyph);
    // A glyph with nothing to paint keeps its empty entry, so it is painted only once between
    // resets.
    if (glyph.distances.empty()) return {};
    Bitmap picture(glyph.size);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            const std::uint8_t value = glyph.distances[y * glyph.size.x + x];
            // The rows are written in reverse order.
            picture.At(x, glyph.size.y - 1 - y) = {value, value, value, value};
        }
    }
    return entry->second = Add(picture);
}

Rect Atlas::Find(const Sprite& sprite, float scale) {
    const float octaves = std::log2(std::max(scale, 0.01f));
    const bool isDrawing = !sprite.svg().empty();
    // Rounding up keeps a copy from being smaller than it is shown: a drawing at scale 1.5 gets
    // step 2, a factor of about 1.59. Other pictures are never enlarged; at scale 0.3 they get
    // step -1 and are halved once.
    const int step =
        static_cast<int>(isDrawing ? std::ceil(octaves * SizesPerOctave) : std::min(std::ceil(octaves), 0.0f));
    SpriteCopy& copy = _sprites[{&sprite, step}];
    if (copy.sprite) return copy.place;

    Bitmap picture;
    if (isDrawing) {
        const float factor = std::exp2(static_cast<float>(step) / SizesPerOctave);
        picture = Bitmap::FromSvg(sprite.svg(), glm::ceil(Vec2(sprite.size()) * factor));
    } else {
        picture = sprite.bitmap();
        for (int i = step; i < 0; ++i) picture = Halved(picture);
    }
    // The entry is filled even if the atlas was full; its empty place lasts until the next reset.
    copy = {&sprite, Add(picture)};
    return copy.place;
}

}  // namespace engine
