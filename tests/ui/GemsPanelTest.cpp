/*
 * Checks what the gems panel after a level shows and pays, with and without a video, and how the
 * refusal button is delayed. Earnings sets up a game with 100 saved gems and a level's earnings,
 * places the panel and counts how often it asks to go on. The tests then take the factor with a
 * video or refuse it, and compare the amount on the panel with the saved one. In these tests the
 * saved amount grows by the bonus alone, the part above what the level earned.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrencyController.h"
#include "ui/Screens.h"
#include "ui/offers/SoftCurrencyLevelCompletePanel.h"

namespace test {
namespace {

using namespace rollcall;

// The panel on its own, after a level worth 5 gems times 1.5 unless told otherwise.
struct Earnings : Game {
    explicit Earnings(Setup setup = {}, float multiplier = 1.5f) : Game(setup.Saved("SoftCurrencyAmount", 100)) {
        Get<SoftCurrencyController>().Collect(5);
        Get<SoftCurrencyController>().SetMultiplier(multiplier);
        panel = Place(*this, R"({"template": "@UI/Offers/GemsPanel"})").GetComponent<SoftCurrencyLevelCompletePanel>();
        if (!Get<FlyingBunchIconsAnimationPresenter>().GetArea("Gems"))
            Place(*this, R"({"template": "@UI/Hud/GemBunchArea"})");
        panel->Init([this] {
            ++continues;
            level().Restart();
        });
        panel->AppearAnimation();
    }

    // Watches the video while the arrow is on the given factor. It first waits for the arrow to be
    // off it and then for its return, so the press comes at the start of the sector and not in its
    // last frame. The 8 is 5 gems times 1.5, or 7.5, rounded to even.
    void WatchVideoAt(float factor) {
        const auto& bar = Await<RVOfferMultiplierBar>(*this);
        RunUntil([] { return CanPress("NoThanks"); });
        RunUntil([&] { return bar.x() != factor; });
        RunUntil([&] { return bar.x() == factor; });
        EXPECT_EQ(TextAt(*panel, "Offer/Video/Label"), fmt::format("x{}", factor));
        EXPECT_EQ(TextAt(*panel, "Offer/Video/Amount"), fmt::format("{}", 8 * factor));
        Press("Video");
    }

    SoftCurrencyLevelCompletePanel* panel = nullptr;
    int continues = 0;
};

TEST(GemsPanel, VideoMultipliesByTheFactorUnderTheArrow) {
    for (const char* channel : {"common", "vivo"}) {
        SCOPED_TRACE(channel);
        Earnings game(OnChannel(channel));
        game.WatchVideoAt(5);
        EXPECT_EQ(TextAt(*game.panel, "Earned/Amount"), "8");
        game.RunFor(6);
        EXPECT_EQ(TextAt(*game.panel, "Earned/Amount"), "40");
        // The panel shows 5 times 8, or 40. The first 8 are not paid here, so the saved 100 grows
        // by 40 - 8 = 32.
        EXPECT_EQ(game.saved("SoftCurrencyAmount"), 132);
        EXPECT_FALSE(CanPress("Video") || CanPress("NoThanks"));

        DoublePress(game, "Continue");
        EXPECT_EQ(game.continues, 1);
    }
}

// Half a gem rounds to the even neighbour both in the bonus and in the product, which can part them: 5 x 1.5 is 7.5,
// or 8, while the bonus of 2.5 is 2. The panel counts up to what is paid.
TEST(GemsPanel, CountsUpToTheGemsThatArePaid) {
    const std::string sector = R"({"x": 1.5, "rectTransform": "Middle", "text": "Middle/Factor"})";
    Earnings game(test::Setup().Content("UI/Offers/MultiplierBar",
                                        fmt::format(R"({{"RVOfferMultiplierBar": {{"_sectors": [{}]}}}})", sector)),
                  1);
    // The bar has a single sector, so its factor never changes and WatchVideoAt, which waits for a
    // change, cannot be used.
    const auto& bar = Await<RVOfferMultiplierBar>(game);
    game.RunUntil([] { return CanPress("NoThanks"); });
    ASSERT_EQ(bar.x(), 1.5f);
    game.Press("Video");
    game.RunFor(6);
    EXPECT_EQ(game.saved("SoftCurrencyAmount"), 102);
    EXPECT_EQ(TextAt(*game.panel, "Earned/Amount"), "7");
}

TEST(GemsPanel, BonusIsPaidOnceHoweverSoonThePlayerLeaves) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        Earnings game;
        game.WatchVideoAt(3);
        if (quits) {
            game.Relaunch();
        } else {
            game.Press("NoThanks");
            game.AwaitNextLevel();
        }
        game.RunFor(3);
        // Three times 8 less the 8 earned is a bonus of 16. Paying it twice would give 132, losing
        // it 100.
        EXPECT_EQ(game.saved("SoftCurrencyAmount"), 116);
    }
}

TEST(GemsPanel, TheSweepingArrowKeepsTheFramesAtFullRateUntilAChoiceStopsIt) {
    Earnings game;
    const auto askedWhile = [&](float seconds) {
        // The result of this first call is dropped, so that requests made before the measured span
        // do not count.
        engine::Application::TakeFullRate();
        game.RunFor(seconds);
        return engine::Application::TakeFullRate();
    };
    game.RunUntil([] { return CanPress("NoThanks"); });
    EXPECT_TRUE(askedWhile(3));  // longer than the screen waits before it rests
    game.Press("NoThanks");
    EXPECT_FALSE(askedWhile(0.5f));
}

TEST(GemsPanel, WithoutAVideoOnlyTheWayOnIsShown) {
    Earnings game(OnChannel("vivo", "none"));
    game.RunUntil([] { return CanPress("NoThanks"); });
    EXPECT_FALSE(CanPress("Video"));
    EXPECT_EQ(game.Find<RVOfferMultiplierBar>(), nullptr);
    game.Press("NoThanks");
    EXPECT_EQ(game.continues, 1);
    EXPECT_EQ(game.saved("SoftCurrencyAmount"), 100);
}

TEST(OfferPanel, NoThanksLosesItsDelayAfterTheAuthoredLevelAndIgnoresTheTimeScale) {
    // Saved level 1 is shown as 2, which still has the delay; saved level 2 is shown as 3 and has
    // none.
    for (const auto& [level, delayed] : {std::pair{1, true}, std::pair{2, false}}) {
        Game game(test::Setup().Saved("Level", level));
        auto& panel =
            *Place(game,
                   R"({"template": "@UI/Offers/OfferPanel", "RVOfferPanel": {"_disableNoThanksDelayAfterLevel": 2}})")
                 .GetComponent<RVOfferPanel>();
        engine::Time::setTimeScale(0);
        panel.Init();
        panel.AppearOfferAnimation();
        // The delayed button is still missing after 0.8 seconds and there after 1.8, with the
        // game's own time standing still.
        game.RunFor(0.8f);
        EXPECT_EQ(CanPress("NoThanks"), !delayed) << level;
        game.RunFor(1);
        EXPECT_TRUE(CanPress("NoThanks")) << level;
    }
}

}  // namespace
}  // namespace test
