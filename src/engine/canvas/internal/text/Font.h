#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One character. Lengths are in units of the font size.
struct Glyph {
    char32_t character = 0;
    float advance = 0;

    // Its picture, once Font::Paint has made it: distances to its outline, top row first. Empty for a blank.
    bool painted = false;
    Rect box;  // from the pen
    IVec2 size{};
    std::vector<std::uint8_t> distances;
};

// The service that holds the game's one typeface, with Chinese from a second behind it. Glyphs are distance fields, so
// one picture serves every size and outline. They live as long as the engine.
class Font {
public:
    static constexpr float LineHeight = 1.2f;
    // Below the top of a line; capitals, numerals and Chinese characters come out centred in it.
    static constexpr float Baseline = 0.955f;
    // A picture's values run from 0, this far outside the outline, to 1, this far inside.
    static constexpr float ReachOutside = 0.2f;
    static constexpr float ReachInside = 0.07f;
    static constexpr float MaxOutline = 0.16f;

    // Throws a FatalError if the system has no font at all.
    Font();
    ~Font();

    Glyph& Find(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    void Paint(Glyph& glyph) const;

    // The picture's value on a line that far outside the outline.
    static constexpr float ValueAt(float distance) { return (ReachOutside - distance) / (ReachOutside + ReachInside); }

private:
    class Face;

    const Face& FaceOf(char32_t character) const;

    std::unique_ptr<Face> _latin, _chinese;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
