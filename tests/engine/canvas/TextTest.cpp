/*
 * Checks how text becomes letters and lines, and how a label picks its font size. LinesOf turns a
 * finished layout into a string that shows the breaks, so most wrapping and decoding rules read as
 * plain comparisons; the rest look at single letters, glyphs or a Text component.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/internal/text/Font.h"

namespace engine {
namespace {

using Lettering = test::CanvasFixture;

// The letters as they were set, with "|" where a line ends.
std::u32string LinesOf(std::string_view text, std::optional<float> width = {}) {
    const TextLayout layout = TextLayout::Of(Service<Font>(), text, 0, width);
    std::u32string lines;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // A break is seen only as a change of pen height between neighbours, so an empty line in
        // between would still give a single bar.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
        lines += layout.letters[i].glyph->character;
    }
    return lines;
}

TEST_F(Lettering, BreaksAtBlanksAndBetweenChineseCharacters) {
    EXPECT_EQ(LinesOf("one two\nthree"), U"one two|three");
    // The blank stays at the end of the line it closes; a word wider than the limit, as in the
    // next case, runs over instead of being split.
    EXPECT_EQ(LinesOf("one two three", 4.5f), U"one two |three");
    EXPECT_EQ(LinesOf("unbreakable word", 1), U"unbreakable |word");
    EXPECT_EQ(LinesOf("敬请期待", 2.5f), U"敬请|期待");
    // Four characters would fit, but the mark may not begin a line, so it takes the one before it
    // along.
    EXPECT_EQ(LinesOf("敬请期待！", 4.5f), U"敬请期|待！");
}

TEST_F(Lettering, ReadsColourTagsAndShowsAnythingElseAsItStands) {
    const auto letters = TextLayout::Of(Service<Font>(), "a<color=#FF0000><b>b</b></color>c", 0).letters;
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[0].color || letters[2].color);
    EXPECT_EQ(LinesOf("1<2 <color=#12"), U"1<2 <color=#12");
    // The literal is split because \xffa would be read as one escape. The stray byte and the
    // cut-off sequence each become one replacement character.
    EXPECT_EQ(LinesOf("\xff"
                      "a\xe6\x95"),
              U"\uFFFDa\uFFFD");
}

TEST_F(Lettering, ChineseHasGlyphsOfItsOwn) {
    Font& font = Service<Font>();
    Glyph& first = font.Find(U'关');
    // The first reference is still used after this lookup, so finding a glyph must not move those
    // handed out before.
    Glyph& second = font.Find(U'卡');
    font.Paint(first);
    font.Paint(second);
    EXPECT_NEAR(first.advance, 1, 0.05f);
    EXPECT_NE(first.distances, second.distances);
}

TEST_F(Lettering, WrappingTextShrinksOnlyWhenItsLinesDoNotFit) {
    Show(R"({"name": "Text", "RectTransform": {"size": [100, 200]},
             "Text": {"text": "one two three four five", "fontSize": 20, "wrap": true}})");
    Text& text = Get<Text>("Text");
    EXPECT_FLOAT_EQ(text.fittedFontSize(), 20);
    Get("Text").setSize({100, 40});
    // The size must drop to at most 40 / 2.4, about 16.7, but stay above 12, so shrinking too far
    // fails as well.
    EXPECT_THAT(text.fittedFontSize(), testing::AllOf(testing::Gt(12), testing::Le(40 / 2.4f)));
}

}  // namespace
}  // namespace engine
