#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;
struct Glyph;

// A text set in lines, in units of its font size. The origin is the block's top left, so y is negative.
struct TextLayout {
    struct Letter {
        Glyph* glyph = nullptr;
        Vec2 pen{};                  // on the baseline
        std::optional<Color> color;  // from mark-up
    };

    std::vector<Letter> letters;
    Vec2 size{};

    // Lines end at "\n" and, with a width, at the last blank or Chinese character that fits. `align` runs from 0 (left)
    // to 1 (right). <color=#rrggbb>…</color> colours a stretch, and <b>…</b> is dropped: the font is bold already.
    static TextLayout Of(Font& font, std::string_view text, float align, std::optional<float> wrapWidth = {});
};

}  // namespace engine
