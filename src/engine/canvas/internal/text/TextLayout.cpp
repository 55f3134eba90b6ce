/*
 * Sets marked-up UTF-8 text as letters with pens, one paragraph per pass of the outer loop in Of.
 * A pass first reads tags and characters into letters, then has SetLine cut them into lines and
 * shifts each line by its own width. The block's width is known only after the last line, so a
 * final step brings the letters to their places.
 */
#include "engine/canvas/internal/text/TextLayout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/canvas/internal/text/Font.h"

namespace engine {
namespace {

using Letters = std::span<TextLayout::Letter>;

constexpr char32_t Replacement = U'\uFFFD';
constexpr std::u32string_view NeverFirstInLine = U"，。、！？：；）》」”,.!?:;)%";

// Needs text that is not empty. The lead byte's leading ones give the length: E4 B8 AD has three,
// so 4, 38 and 2D (hex) join, six bits at a time, to 4E2D.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

bool Take(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

// Anything that is not a whole, known tag is shown as it stands.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (Take(text, "<b>") || Take(text, "</b>")) return true;
    if (Take(text, "</color>")) {
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    constexpr size_t Digits = 6;
    std::string_view rest = text;
    if (!Take(rest, "<color=#") || rest.size() <= Digits || rest[Digits] != '>') return false;
    unsigned rgb = 0;
    if (std::from_chars(rest.data(), rest.data() + Digits, rgb, 16).ptr != rest.data() + Digits) return false;
    const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    colors.push_back({channel(16), channel(8), channel(0), 1});
    text = rest.substr(Digits + 1);
    return true;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t FirstChinese = 0x2e80;
    // A blank stays at the end of its line, so the break comes after it.
    if (after == ' ' || NeverFirstInLine.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || before >= FirstChinese || after >= FirstChinese;
}

// Sets the pens of as many letters as go on one line, and returns how many that is. A word is never cut.
size_t SetLine(const Font& font, Letters letters, std::optional<float> width) {
    // 0 means that no break has been found yet, so a first word wider than the line runs on. With
    // letters 1 wide and a width of 3, "ab cd" overflows at c and returns 3.
    size_t lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Glyph& glyph = *letters[i].glyph;
        if (i > 0) {
            x += font.Kerning(*letters[i - 1].glyph, glyph);
            if (MayBreakBetween(letters[i - 1].glyph->character, glyph.character)) lastBreak = i;
        }
        letters[i].pen.x = x;
        x += glyph.advance;
        if (width && x > *width && glyph.character != ' ' && lastBreak > 0) return lastBreak;
    }
    return letters.size();
}

// Blanks at the end do not count, or they would push the words of a right-aligned line off its
// edge.
float WidthOf(Letters line) {
    while (!line.empty() && line.back().glyph->character == ' ') line = line.first(line.size() - 1);
    return line.empty() ? 0 : line.back().pen.x + line.back().glyph->advance;
}

}  // namespace

TextLayout TextLayout::Of(Font& font, std::string_view text, float align, std::optional<float> wrapWidth) {
    TextLayout layout;
    std::vector<Color> colors;
    // Runs at least once, so an empty text still has the height of one line.
    do {
        const size_t first = layout.letters.size();
        while (!text.empty() && !Take(text, "\n")) {
            if (TakeTag(text, colors)) continue;
            Letter& letter = layout.letters.emplace_back();
            letter.glyph = &font.Find(TakeCharacter(text));
            if (!colors.empty()) letter.color = colors.back();
        }
        // Taken only once the paragraph's letters are all in, as a growing vector would leave the
        // span dangling.
        Letters rest = Letters(layout.letters).subspan(first);
        do {
            const Letters line = rest.first(SetLine(font, rest, wrapWidth));
            const float width = WidthOf(line);
            for (Letter& letter : line) letter.pen = {letter.pen.x - width * align, -layout.size.y - Font::Baseline};
            layout.size = {std::max(layout.size.x, width), layout.size.y + Font::LineHeight};
            rest = rest.subspan(line.size());
        } while (!rest.empty());
    } while (!text.empty());
    for (Letter& letter : layout.letters) letter.pen.x += layout.size.x * align;
    return layout;
}

}  // namespace engine
