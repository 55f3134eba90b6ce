/*
 * Checks that a bitmap survives being packed into a string, that a texture kept packed is painted
 * just once, and that a drawing with too many segments is refused. Picture gives the same pixels
 * for the same size, so a test can set a fresh one beside what was unpacked or painted. Painting
 * feeds that picture to Texture and counts its calls, which shows whether a later use unpacked the
 * picture or painted it anew.
 */
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Mostly clear, as a picture of a vehicle is, with edges of every weak alpha that premultiplying leaves.
Bitmap Picture(IVec2 size) {
    Bitmap picture(size);
    // A size of 1 by 1 gives no columns, as 1 / 3 is 0, so it stays clear. Any wider size must
    // leave room for the shift by 5 and 3: at 64 by 32 the last pixel painted is (25, 18).
    for (int y = 0; y < size.y / 2; ++y) {
        for (int x = 0; x < size.x / 3; ++x) {
            // Pixel (20, 10) comes from x = 15 and y = 7, so its alpha is 15 * 7 + 7 = 112, with
            // 37, 56 and 112 as colours. No colour exceeds its alpha, as premultiplied pixels
            // require.
            const auto alpha = static_cast<std::uint8_t>((x * 7 + y) % 256);
            picture.At(x + 5, y + 3) = {static_cast<std::uint8_t>(alpha / 3), static_cast<std::uint8_t>(alpha / 2),
                                        alpha, alpha};
        }
    }
    return picture;
}

TEST(Pixels, PackedTheyComeBackExactlyAndTakeFarLessRoom) {
    for (const IVec2& size : {IVec2(256, 256), IVec2(37, 90), IVec2(1, 1)}) {
        const Bitmap picture = Picture(size);
        const std::string packed = picture.Pack();
        const Bitmap unpacked = Bitmap::Unpack(packed);
        ASSERT_EQ(unpacked.size(), size);
        EXPECT_TRUE(std::ranges::equal(unpacked.pixels(), picture.pixels(), [](Color32 a, Color32 b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        }));
        // A tiny picture may not shrink this much. At 256 by 256 the painted part is 85 by 128
        // pixels, about a sixth of the whole.
        if (size.x >= 256) {
            EXPECT_LT(packed.size() * 8, picture.pixels().size_bytes());
        }
    }
    EXPECT_TRUE(Bitmap().Pack().empty());
    EXPECT_TRUE(Bitmap::Unpack("").empty());
}

class Painting final : public Texture {
public:
    explicit Painting(Kept kept) : Texture({64, 32}, kept) {}
    // Paint is const, so the count must be mutable to change there.
    mutable int paints = 0;

private:
    Bitmap Paint() const override {
        ++paints;
        return Picture({64, 32});
    }
};

TEST(Pixels, APackedPictureIsPaintedOnceAndEveryUseUnpacksTheSame) {
    const Painting packed(Texture::Kept::Packed);
    EXPECT_FALSE(packed.painted());
    packed.Prepare();
    EXPECT_TRUE(packed.painted());
    EXPECT_EQ(packed.paints, 1);

    const Bitmap wanted = Picture({64, 32});
    for (int use = 0; use < 2; ++use) {
        const Bitmap copy = packed.pixels();
        ASSERT_EQ(copy.size(), wanted.size());
        EXPECT_EQ(copy.At(20, 10).a, wanted.At(20, 10).a);
        EXPECT_EQ(copy.At(20, 10).b, wanted.At(20, 10).b);
    }
    EXPECT_EQ(packed.paints, 1);
    EXPECT_EQ(packed.bitmap().At(20, 10).a, wanted.At(20, 10).a);
    EXPECT_EQ(packed.paints, 1);
}

}  // namespace
TEST(Pixels, APackedPictureIsPreparedOverTwoCallsAndIsAtHandBetweenThem) {
    const Painting packed(Texture::Kept::Packed);
    const Bitmap wanted = Picture({64, 32});
    // The first call has painted but returns false, as work remains; the second returns true, and
    // so does a call after that.
    EXPECT_FALSE(packed.PrepareAPart());
    EXPECT_TRUE(packed.painted());
    EXPECT_EQ(packed.pixels().At(20, 10).b, wanted.At(20, 10).b);
    EXPECT_TRUE(packed.PrepareAPart());
    EXPECT_TRUE(packed.PrepareAPart());
    EXPECT_EQ(packed.pixels().At(20, 10).b, wanted.At(20, 10).b);
    EXPECT_EQ(packed.paints, 1);

    // One that is not packed is done at once.
    EXPECT_TRUE(Texture(Bitmap({2, 2})).PrepareAPart());
}

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

}  // namespace

// Each case draws one segment more than a drawing may, however it writes them; one fewer of the same is drawn.
TEST(SvgDrawing, HasNoMoreSegmentsThanItsBoundHoweverTheyAreWritten) {
    constexpr int Most = static_cast<int>(Texture::MostSegments);
    // Each writing must come to n segments by the drawing's own count, in which the opening M is
    // one: hence n - 1 lines after it, or n - 2 curves and a z. In "1.5.5" each dot begins a
    // number, so copies run together still give two numbers apiece. A circle and a line make five,
    // and bare lines fill up the rest: n = 12 takes two pairs and two lines.
    const std::function<std::string(int)> overs[] = {
        [](int n) { return fmt::format(R"(<path d="M0 0{}"/>)", Repeated(" L1 1", n - 1)); },
        [](int n) { return fmt::format(R"(<path d='M0 0L{}'/>)", Repeated(" 1,1", n - 1)); },
        [](int n) { return fmt::format(R"(<path d="M0 0l{}"/>)", Repeated("1.5.5", n - 1)); },
        [](int n) { return fmt::format(R"(<path d="M0 0 {}z"/>)", Repeated("c1 1 2 2 3e-1-3", n - 2)); },
        [](int n) { return fmt::format(R"(<polygon points="{}"/>)", Repeated("1,2 ", n)); },
        [](int n) { return Repeated(R"(<circle r="1"/><line x2="1"/>)", n / 5) + Repeated("<line/>", n % 5); },
    };
    for (const auto& drawn : overs) {
        for (const int segments : {Most, Most + 1}) {
            const std::string svg = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">{}</svg>)", drawn(segments));
            // The svg tag takes 61 characters, so 90 reach far enough into the drawing to show
            // which writing failed.
            SCOPED_TRACE(svg.substr(0, 90));
            if (segments <= Most) {
                EXPECT_NO_THROW(Texture{svg});
            } else {
                EXPECT_THAT([&] { Texture{svg}; }, testing::ThrowsMessage<ContentError>(
                                                       testing::HasSubstr(fmt::format("draws {} segments", segments))));
            }
        }
    }
}

}  // namespace engine
