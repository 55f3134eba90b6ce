#include "engine/canvas/internal/draw/Atlas.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/Engine.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;
constexpr int Gap = 2;
// A drawing is rasterised at this many sizes per doubling, so that a growing image does not fill the atlas.
constexpr float SizesPerOctave = 3;

Bitmap Halved(const Bitmap& whole) {
    Bitmap half(glm::max(whole.size() / 2, 1));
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

// Halved as often as the step is below nought.
Bitmap ScaledCopy(const Sprite& sprite, int step) {
    Bitmap picture = sprite.pixels();
    for (int i = step; i < 0; ++i) picture = Halved(picture);
    return picture;
}

}  // namespace

Atlas::Atlas(IVec2 size, int growsTo, Texture::Channels channels) : _growsTo(growsTo), _channels(channels) {
    Reset(size);
}

void Atlas::Reset(IVec2 size) {
    if (_texture && _texture->size() == size)
        _texture->Clear();
    else
        _texture = std::make_unique<Texture>(size, Texture::Kept::OnGpuOnly, _channels);
    _skyline = {{0, 0, size.x - Gap}};
    _glyphs.clear();
    _sprites.clear();
    _toUnpack.clear();
    _full = false;
    _white = Add(Bitmap({4, 4}, Color32{}));
}

void Atlas::Fill(const std::function<void()>& draw) {
    const auto drawAll = [&] {
        draw();
        if (_toUnpack.empty()) return;
        Unpack();
        draw();
    };
    drawAll();
    for (IVec2 size = _texture->size(); _full && size.y <= LargestSide;
         size[size.x <= size.y && size.x < LargestSide ? 0 : 1] *= 2) {
        Reset(size);
        drawAll();
    }
}

// Each picture goes where its top would be lowest, on the narrowest stretch of the outline if several tie; unlike rows
// of fixed height, this stacks small pictures beside and above a tall one.
Rect Atlas::Add(const Bitmap& picture) {
    const IVec2 needed = picture.size() + Gap;
    const IVec2 room = _texture->size() - Gap;
    size_t best = _skyline.size();
    int bestTop = room.y, bestWidth = 0;
    for (size_t first = 0; first < _skyline.size() && _skyline[first].x + needed.x <= room.x; ++first) {
        int top = 0;
        for (size_t i = first; i < _skyline.size() && _skyline[i].x < _skyline[first].x + needed.x; ++i)
            top = std::max(top, _skyline[i].y);
        if (top + needed.y > room.y) continue;
        if (best == _skyline.size() || top < bestTop || (top == bestTop && _skyline[first].width < bestWidth)) {
            best = first;
            bestTop = top;
            bestWidth = _skyline[first].width;
        }
    }
    if (best == _skyline.size()) {
        if (const IVec2 size = _texture->size(); size.y < _growsTo) {
            _texture->Grow({size.x, std::min(2 * size.y, _growsTo)});
            return Add(picture);
        }
        _full = true;
        return {};
    }

    const int left = _skyline[best].x, right = left + needed.x;
    auto next =
        _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(best), {left, bestTop + needed.y, needed.x});
    ++next;
    while (next != _skyline.end() && next->x < right) {
        const int covered = right - next->x;
        if (covered < next->width) {
            next->x += covered;
            next->width -= covered;
            break;
        }
        next = _skyline.erase(next);
    }
    for (size_t i = 1; i < _skyline.size(); ++i) {
        if (_skyline[i].y != _skyline[i - 1].y) continue;
        _skyline[i - 1].width += _skyline[i].width;
        _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(i--));
    }

    const IVec2 at = IVec2(left, bestTop) + Gap;
    _texture->Write(picture, at);
    return {at, picture.size()};
}

Rect Atlas::Find(Glyph& glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(&glyph);
    if (!isNew) return entry->second;
    Service<Font>().Paint(glyph);
    if (glyph.distances.empty()) return {};
    Bitmap picture(glyph.size);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            const std::uint8_t value = glyph.distances[y * glyph.size.x + x];
            picture.At(x, glyph.size.y - 1 - y) = {value, value, value, value};
        }
    }
    return entry->second = Add(picture);
}

Rect Atlas::Find(const Sprite& sprite, float scale) {
    const float octaves = std::log2(std::max(scale, 0.01f));
    const bool isDrawing = !sprite.svg().empty();
    const int step =
        static_cast<int>(isDrawing ? std::ceil(octaves * SizesPerOctave) : std::min(std::ceil(octaves), 0.0f));
    const SpriteKey key{&sprite, step};
    // A drawing already rasterised a size larger is shrunk rather than rasterised again: a large one takes a few
    // milliseconds, and the windows that come up at the end of a run show some that the loading screen already has.
    if (isDrawing) {
        const auto larger = _sprites.find({&sprite, step + 1});
        if (larger != _sprites.end() && larger->second.sprite) return larger->second.place;
    }
    SpriteCopy& copy = _sprites[key];
    if (copy.sprite) return copy.place;

    // A packed picture, once painted, is unpacked from what its sprite holds alone, and so off this thread: the
    // store's first frame asks for a dozen. Drawings are rasterised here, since on other threads what they left in
    // memory added up to several megabytes over a campaign.
    if (sprite.packed() && sprite.painted()) {
        if (std::ranges::find(_toUnpack, key) == _toUnpack.end()) _toUnpack.push_back(key);
        return {};
    }
    Bitmap picture;
    if (isDrawing) {
        const float factor = std::exp2(static_cast<float>(step) / SizesPerOctave);
        picture = Bitmap::FromSvg(sprite.svg(), glm::ceil(Vec2(sprite.size()) * factor));
    } else {
        picture = ScaledCopy(sprite, step);
    }
    copy = {&sprite, Add(picture)};
    return copy.place;
}

// On as many threads as there are cores, this one among them.
void Atlas::Unpack() {
    std::vector<Bitmap> pictures(_toUnpack.size());
    std::vector<std::exception_ptr> failures(_toUnpack.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < _toUnpack.size(); i = next++) {
            try {
                pictures[i] = ScaledCopy(*_toUnpack[i].first, _toUnpack[i].second);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        const size_t helpers =
            std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), _toUnpack.size()) - 1;
        std::vector<std::jthread> workers;
        workers.reserve(helpers);
        for (size_t i = 0; i < helpers; ++i) workers.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < _toUnpack.size(); ++i) {
        // One that cannot be unpacked is reported once, and shows nothing.
        if (failures[i]) Guarded([&] { std::rethrow_exception(failures[i]); });
        _sprites[_toUnpack[i]] = {_toUnpack[i].first, pictures[i].empty() ? Rect() : Add(pictures[i])};
    }
    _toUnpack.clear();
}

}  // namespace engine
