/*
 * Finds two installed fonts by name, opens them through SDL_ttf and turns their characters into
 * glyph records. Find makes a record with its advance on first request and keeps it in _glyphs;
 * Paint adds the picture later. Lengths are measured in pixels at PixelsPerEm and handed out
 * divided by it. A face's thickening enters both the advance and the picture, so the two must
 * change together.
 */
#include "engine/canvas/internal/text/Font.h"

#include <cmath>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/canvas/internal/text/DistanceField.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr int PixelsPerEm = 64;
// A reach of 0.2 em is 12.8 pixels, cut to 12; with the 2 added, 14 clear pixels surround the ink
// on each side.
constexpr int Border = static_cast<int>(Font::ReachOutside * PixelsPerEm) + 2;

// Both faces are thickened, the Chinese one more, so that they look equally bold.
constexpr float LatinThickening = 0.014f;
constexpr float ChineseThickening = 0.017f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

float InEms(int pixels) {
    return static_cast<float>(pixels) / PixelsPerEm;
}

// The substitutions must run before the match, which gives the nearest installed font, not
// necessarily the one named.
Owned<TTF_Font> Open(FcConfig* config, const char* name) {
    const Owned<FcPattern> wish(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    FcConfigSubstitute(config, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(config, wish.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw FatalError(fmt::format("No font is installed that could stand for \"{}\"", name));
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    const auto* path = reinterpret_cast<const char*>(file);
    Owned<TTF_Font> font(TTF_OpenFontIndex(path, PixelsPerEm, index), TTF_CloseFont);
    if (!font) throw FatalError(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
    // Hinting would bend the outlines to the grid of this one size, but the picture is scaled to
    // others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// The part of the surface that is not clear.
SDL_Rect InkOf(const SDL_Surface& surface) {
    // On a clear surface these stay as they are, so a surface 10 wide gives a width of -1 + 1 - 10
    // = -10, which Paint takes for a blank.
    IVec2 min(surface.w, surface.h), max(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    return {min.x, min.y, max.x + 1 - min.x, max.y + 1 - min.y};
}

}  // namespace

class Font::Face {
    // Declared ahead of the font, so SDL_ttf starts before Open runs and quits after the font is
    // closed.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } _library;

public:
    Face(FcConfig* config, const char* name, float extra) : font(Open(config, name)), thickening(extra) {}

    Owned<TTF_Font> font;
    float thickening;
};

Font::Font() {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    _latin = std::make_unique<Face>(config.get(), "Quicksand:bold", LatinThickening);
    _chinese = std::make_unique<Face>(config.get(), "WenQuanYi Micro Hei:lang=zh-cn", ChineseThickening);
}

Font::~Font() = default;

const Font::Face& Font::FaceOf(char32_t character) const {
    return TTF_GlyphIsProvided32(_latin->font.get(), character) ? *_latin : *_chinese;
}

Glyph& Font::Find(char32_t character) {
    // Rehashing leaves the map's elements in place, so pointers to a glyph stay valid as others
    // are added.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        const Face& face = FaceOf(character);
        int advance = 0;
        TTF_GlyphMetrics32(face.font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = {character, InEms(advance) + face.thickening};
    }
    return entry->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (left.character > 127 || right.character > 127) return 0;
    return InEms(TTF_GetFontKerningSizeGlyphs32(_latin->font.get(), left.character, right.character));
}

void Font::Paint(Glyph& glyph) const {
    // Marked first, so a blank or a failed rendering is not tried again.
    if (std::exchange(glyph.painted, true)) return;
    const Face& face = FaceOf(glyph.character);
    const Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face.font.get(), glyph.character, {255, 255, 255, 255}),
                                     SDL_FreeSurface);
    const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
    if (ink.w <= 0) return;

    glyph.size = IVec2(ink.w, ink.h) + 2 * Border;
    std::vector<std::uint8_t> coverage(static_cast<size_t>(glyph.size.x) * glyph.size.y);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            coverage[(y + Border) * glyph.size.x + x + Border] = AlphaAt(*surface, ink.x + x, ink.y + y);
        }
    }
    glyph.distances.reserve(coverage.size());
    for (const float distance : DistanceField(coverage, glyph.size)) {
        // Subtracting moves the outline outwards: a Latin pixel 0.014 em outside now counts as on
        // it and gets 0.2 / 0.27 = 0.74, stored as 189.
        const float value = Math::Clamp01(ValueAt(distance / PixelsPerEm - face.thickening));
        glyph.distances.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
    }

    // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face.font.get(), glyph.character, &left, nullptr, nullptr, &top, nullptr);
    // With an ascent of 60, ink that starts at row 20 and is 40 high gives 0 and stands on the
    // baseline; a tail below it makes this negative.
    const int bottom = std::max(TTF_FontAscent(face.font.get()), top) - ink.y - ink.h;
    // Half the thickening goes before the glyph; the other half of what Find added to the advance
    // comes after it.
    glyph.box = {{InEms(std::min(left, 0) + ink.x - Border) + face.thickening / 2, InEms(bottom - Border)},
                 {InEms(glyph.size.x), InEms(glyph.size.y)}};
}

}  // namespace engine
