/*
 * Pins down the numbers of the balance formulas and the way an upgradable property uses them for
 * its price and its milestones. The formulas are checked on their own first; the property is then
 * upgraded step by step inside a small game, whose save keeps its level and milestone.
 */
#include <gmock/gmock.h>

#include "framework/balance/UpgradePropertyModel.h"
#include "framework/game/SmallGame.h"

namespace rollcall {
namespace {

using enum BalanceFormula;

TEST(Balance, EachFormulaGrowsItsOwnWay) {
    struct Case {
        BalanceFormula formula;
        double start, step, atFour, atFourFromTwo;
    };
    // Exponent, Plus and Minus count their steps from level 1 even if told to start at 2, so their
    // last two columns agree. The others count from the given level: Multiply makes 10 * 2^3 = 80
    // from 1, but 10 * 2^2 = 40 from 2.
    for (const auto [formula, start, step, atFour, atFourFromTwo] : {
             Case{Exponent, 10, 2, 80, 80},
             Case{Multiply, 10, 2, 80, 40},
             Case{Plus, 10, 5, 25, 25},
             Case{Minus, 10, 5, -5, -5},
             Case{PercentPlus, 200, 10, 260, 240},
             Case{PercentMinus, 200, 10, 140, 160},
             Case{PercentPlusPrev, 200, 10, 266.2, 242},
             Case{PercentMinusPrev, 200, 10, 145.8, 162},
         }) {
        SCOPED_TRACE(static_cast<int>(formula));
        const UpgradePropertyConfig curve{start, step, formula};
        // Level 0 means not bought yet and is worth 0 in all formulas; the start value belongs to
        // level 1.
        EXPECT_EQ(curve.Calculate(0), 0);
        EXPECT_EQ(curve.Calculate(1), start);
        EXPECT_NEAR(curve.Calculate(4), atFour, 1e-9);
        EXPECT_NEAR(BalanceValueCalculator::Calculate(formula, start, 2, 4, step), atFourFromTwo, 1e-9);
    }
    EXPECT_THROW(BalanceValueCalculator::Calculate(BalanceFormula{8}, 1, 1, 2, 1), std::out_of_range);
}

// The price is 100 * 1.5^(level - 1): 100, 150, then 225.
struct Horn : UpgradePropertyModel {
    explicit Horn(std::optional<UpgradePropertyConfig> milestones) {
        saveProperty = std::make_unique<UpgradePropertySaveProperty>("Horn");
        priceConfig = {100, 1.5, Multiply};
        milestoneConfig = milestones;
        Validate();
        onLevelUp.On([this] { heard += "L"; });
        onUpgrade.On([this] { heard += "u"; });
    }
    std::string id() const override { return "Horn"; }
    auto state() const { return std::tuple(level(), milestone(), maxMilestone, price); }

    std::string heard;
};

TEST(UpgradeProperty, MilestonesLeadToTheNextLevelAndAreSaved) {
    test::SmallGame game;
    // The fraction is cut off: 2.9 gives level 1 two milestones, and 3.9 gives level 2 three. The
    // upgrade after the last milestone raises the level and sets the milestone to 0.
    const UpgradePropertyConfig milestones{2.9, 1, Plus};
    {
        Horn horn(milestones);
        for (const auto& expected :
             {std::tuple(1, 1, 2, 100.0), {1, 2, 2, 100.0}, {2, 0, 3, 150.0}, {2, 1, 3, 150.0}}) {
            EXPECT_TRUE(horn.TryUpgrade());
            EXPECT_EQ(horn.state(), expected);
        }
        // A level up is announced before the upgrade that caused it.
        EXPECT_EQ(horn.heard, "uuLuu");
    }
    game.Relaunch();
    EXPECT_EQ(Horn(milestones).state(), std::tuple(2, 1, 3, 150.0));
}

TEST(UpgradeProperty, WithoutMilestonesEachUpgradeIsALevelUpToTheLast) {
    test::SmallGame game;
    Horn horn(std::nullopt);
    horn.maxLevel = 3;
    // It starts at level 1, so two upgrades reach the third level and the next one is refused with
    // an error.
    for (bool succeeds : {true, true, false}) EXPECT_EQ(horn.TryUpgrade(), succeeds);
    EXPECT_EQ(horn.state(), std::tuple(3, 0, 0, 225.0));
    EXPECT_EQ(horn.heard, "LuLu");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("Reached max level for Horn"));
}

}  // namespace
}  // namespace rollcall
