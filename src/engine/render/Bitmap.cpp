/*
 * Turns PNG and SVG bytes into premultiplied pixels with the bottom row first, and back, by way of
 * SDL surfaces. Loading runs from a reader over the bytes through the image library to `Adopt`,
 * which converts the format, flips the rows and multiplies colour by alpha. Saving a PNG divides
 * the alpha out again, while packing and unpacking leave the values alone, so that they survive
 * exactly. Pasting and blending share one clipped loop.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The image library readies its PNG codec at its first use, which two threads must not do at once.
void ReadyPng() {
    static std::once_flag ready;
    std::call_once(ready, [] { IMG_Init(IMG_INIT_PNG); });
}

Reader Open(std::string_view bytes) {
    if (bytes.empty()) throw ContentError("the picture is empty");
    // The stream reads the caller's bytes in place, so they must outlive the reader.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

// Adding half the divisor rounds to the nearest. 128 at alpha 128 is stored as (128 * 128 + 127) /
// 255 = 64, and saving gives (64 * 255 + 64) / 128 = 128 again. The cap matters when a colour
// exceeds its alpha, as 200 over 100 would give 510.
std::uint8_t Scaled(int value, int by, int over) {
    return static_cast<std::uint8_t>(std::min(255, (value * by + over / 2) / over));
}

Color32 Scaled(Color32 color, int by, int over) {
    return {Scaled(color.r, by, over), Scaled(color.g, by, over), Scaled(color.b, by, over), color.a};
}

// Surfaces have their top row first.
Color32* RowOf(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding, so the step between rows comes from it and
    // not from the width.
    return static_cast<Color32*>(surface.pixels) + (surface.h - 1 - y) * (surface.pitch / sizeof(Color32));
}

Surface SurfaceOf(IVec2 size) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("Cannot make a picture: {}", SDL_GetError()));
    return surface;
}

enum class Alpha { Straight, Premultiplied };

Bitmap Adopt(SDL_Surface* loaded, std::string_view kind, Alpha alpha = Alpha::Straight) {
    // Owns the loaded surface from here on, even if a later step throws. A failed load arrives as
    // null, skips the conversion and ends in the ContentError below.
    const Surface source(loaded, &SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    if (!rgba) throw ContentError(fmt::format("not a usable {} picture ({})", kind, SDL_GetError()));

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        const Color32* row = RowOf(*rgba, y);
        for (int x = 0; x < rgba->w; ++x)
            bitmap.At(x, y) = alpha == Alpha::Premultiplied ? row[x] : Scaled(row[x], row[x].a, 255);
    }
    return bitmap;
}

template <class Combine>
void Overlap(Bitmap& target, const Bitmap& source, IVec2 at, const Combine& combine) {
    // Clips to both pictures. A source 5 wide put at x = -2 covers target columns 0 to 2 and is
    // read from its column 2 on. Without any overlap the loops do not run.
    const IVec2 from = glm::max(at, 0);
    const IVec2 end = glm::min(at + source.size(), target.size());
    for (int y = from.y; y < end.y; ++y) {
        for (int x = from.x; x < end.x; ++x) combine(target.At(x, y), source.At(x - at.x, y - at.y));
    }
}

}  // namespace

Bitmap::Bitmap(IVec2 size, Color32 fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    ReadyPng();
    return Adopt(IMG_LoadPNG_RW(Open(bytes).get()), "PNG");
}

Bitmap Bitmap::FromSvg(std::string_view text, IVec2 size) {
    return Adopt(IMG_LoadSizedSVG_RW(Open(text).get(), size.x, size.y), "SVG");
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = SurfaceOf(_size);
    for (int y = 0; y < _size.y; ++y) {
        Color32* row = RowOf(*surface, y);
        // The floor of 1 keeps a fully transparent pixel from dividing by zero.
        for (int x = 0; x < _size.x; ++x) row[x] = Scaled(At(x, y), 255, std::max<int>(At(x, y).a, 1));
    }
    ReadyPng();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

// A PNG file serves as the container, but what it holds is premultiplied, so no viewer would show it right.
std::string Bitmap::Pack() const {
    if (empty()) return {};
    const Surface surface = SurfaceOf(_size);
    for (int y = 0; y < _size.y; ++y)
        std::copy_n(_pixels.begin() + static_cast<std::ptrdiff_t>(y) * _size.x, _size.x, RowOf(*surface, y));

    ReadyPng();
    std::string packed;
    SDL_RWops* const writer = SDL_AllocRW();
    if (!writer) throw std::runtime_error(fmt::format("Cannot pack a picture: {}", SDL_GetError()));
    // The stream holds a bare pointer to the string, which must stay in place until the save
    // returns.
    writer->hidden.unknown.data1 = &packed;
    writer->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    writer->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The final 1 has the library close the writer, and its close callback frees it.
    if (IMG_SavePNG_RW(surface.get(), writer, 1) != 0)
        throw std::runtime_error(fmt::format("Cannot pack a picture: {}", SDL_GetError()));
    return packed;
}

Bitmap Bitmap::Unpack(std::string_view packed) {
    // Pack gives an empty string for an empty bitmap; Open would throw on it.
    if (packed.empty()) return {};
    ReadyPng();
    return Adopt(IMG_LoadPNG_RW(Open(packed).get()), "packed", Alpha::Premultiplied);
}

void Bitmap::Paste(const Bitmap& other, IVec2 at) {
    Overlap(*this, other, at, [](Color32& under, Color32 over) { under = over; });
}

void Bitmap::Blend(const Bitmap& other, IVec2 at) {
    Overlap(*this, other, at, [](Color32& under, Color32 over) {
        const auto mix = [&](int below, int above) {
            // Colours are premultiplied, so only the lower one is scaled: 200 under 100 with alpha
            // 128 gives 100 + 200 * 127 / 255 = 200. Alpha follows the same formula.
            return static_cast<std::uint8_t>(std::min(255, above + Scaled(below, 255 - over.a, 255)));
        };
        under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
    });
}

}  // namespace engine
