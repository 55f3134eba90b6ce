/*
 * Pins the results of the arithmetic, angle, bounds and collection helpers at the inputs where
 * they are easiest to break: zero, negative and extreme numbers, halves, empty lists. Each test
 * calls the helpers directly and shares no state with the others. Only the random draws are made
 * with a test engine alive, and only the clone test builds a type of its own.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"
#include "tools/collections/ArrayExtensions.h"
#include "tools/collections/CloneUtils.h"
#include "tools/collections/DictionaryExtensions.h"
#include "tools/math/BoundsUtils.h"
#include "tools/math/Formulas.h"
#include "tools/math/NumberExtensions.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {
namespace {

using engine::Bounds;
using engine::Vec3;
using testing::ElementsAre;

TEST(Numbers, RepeatStaysInsideItsLengthWhateverItIsGiven) {
    using NumberExtensions::Repeat;
    // A negative value wraps up from the end, so -1 in a length of 3 is 2. INT_MAX is 25 *
    // 85899345 + 22 and so gives 22, and a length of 0 gives 0 instead of a division by zero.
    const std::array<int, 3> cases[] = {{-1, 3, 2}, {7, 3, 1},         {-3, 3, 0},
                                        {5, 0, 0},  {INT_MAX, 25, 22}, {INT_MIN, 25, 2}};
    for (const auto& [t, length, wrapped] : cases) EXPECT_EQ(Repeat(t, length), wrapped) << t;
    // With a third argument of 2, the wrapped value 1 comes out as 0 while 2 stays 2. A zero for
    // either the length or that argument gives 0.
    EXPECT_EQ(Repeat(7, 3, 2), 0);
    EXPECT_EQ(Repeat(-1, 3, 2), 2);
    EXPECT_EQ(Repeat(7, 0, 2), 0);
    EXPECT_EQ(Repeat(7, 3, 0), 0);
}

TEST(Numbers, RemapClampsAndRoundingGoesToEven) {
    EXPECT_EQ(NumberExtensions::Remap(5, {0, 10}, {100, 200}), 150);
    EXPECT_EQ(NumberExtensions::Remap(20, {0, 10}, 100, 200), 200);
    // A source range of no width yields the low end of the target range.
    EXPECT_EQ(NumberExtensions::Remap(3, 5, 5, {0, 1}), 0);
    // 2.5 tens round to 2 and 3.5 tens to 4, so a half goes to the even neighbour.
    EXPECT_EQ(NumberExtensions::RoundToNearestInt(25, 10), 20);
    EXPECT_EQ(NumberExtensions::RoundToNearestInt(35, 10), 40);
    EXPECT_TRUE(NumberExtensions::IsBetweenRange(2, 5, 2));
    // 270 becomes -90 and 540 becomes 180, but -270 passes through unchanged.
    EXPECT_EQ(VectorExtensions::Fast(Vec3(270, 540, -270)), Vec3(-90, 180, -270));
}

TEST(Numbers, AuthoredArithmeticAndUpgradeSteps) {
    // Whole numbers divide toward zero, so -3.5 becomes -3.
    EXPECT_EQ(MathOperations::Do(MathOperation::Divide, -7, 2), -3);
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 1.0f, 0.0f), std::domain_error);

    using UpgradeFormulas::Calculate;
    using UpgradeFormulas::Type;
    // Level 3 is two steps past the first: 10 * 2 * 2 = 40 for Pow and 10 + 2 + 2 = 14 for Inc.
    // Level 0 costs nothing in both.
    EXPECT_EQ(Calculate(Type::Pow, 10, 2, 3), 40);
    EXPECT_EQ(Calculate(Type::Inc, 10, 2, 3), 14);
    EXPECT_EQ(Calculate(Type::Pow, 10, 2, 0), 0);
    EXPECT_EQ(Calculate(Type::Inc, 10, 2, 0), 0);
}

TEST(Vectors, OnlyADownwardLineMeetsThePlane) {
    // The plane is level at the first point's height, 1. The line starts at height 5 and falls 2
    // per unit, so it arrives after 2 units, at x = 2.
    EXPECT_EQ(VectorUtils::LinePlaneIntersection({9, 1, 9}, {0, 5, 0}, {1, -2, 0}), Vec3(2, 1, 0));
    EXPECT_FALSE(VectorUtils::LinePlaneIntersection({0, 9, 0}, {0, 5, 0}, {0, 1, 0}));
    EXPECT_THAT(VectorUtils::RotatePointAroundPivot({1, 0, 3}, {1, 0, 1}, {0, 90, 0}), test::Near({3, 0, 1}));
}

TEST(Bounds, ExpandingKeepsTheOppositeFace) {
    const Bounds box = Bounds::FromMinMax({0, 0, 0}, {2, 2, 4});
    // With true the amount multiplies the side's length: a depth of 4 doubles to 8 and the back
    // face moves to -4. With false it is added as a distance.
    EXPECT_EQ(BoundsUtils::ExpandBack(box, 2, true), Bounds::FromMinMax({0, 0, -4}, {2, 2, 4}));
    EXPECT_EQ(BoundsUtils::ExpandFront(box, 1, false), Bounds::FromMinMax({0, 0, 0}, {2, 2, 5}));
    EXPECT_EQ(BoundsUtils::ExpandLeft(box, 1, false), Bounds::FromMinMax({-1, 0, 0}, {2, 2, 4}));
    EXPECT_EQ(BoundsUtils::ExpandRight(box, 3, true), Bounds::FromMinMax({0, 0, 0}, {6, 2, 4}));
}

TEST(Collections, DrawsCoverExactlyTheirRange) {
    const test::TestEngine world;
    std::set<int> numbers;
    std::set<int> elements;
    for (int i = 0; i < 100; ++i) {
        numbers.insert(VectorExtensions::RandomXY(engine::IVec2(2, 5)));
        elements.insert(ArrayExtensions::Random(std::array{7, 8, 9}));
    }
    // The upper bound 5 is never drawn. A hundred even draws miss one of three values with a
    // chance far below one in a billion.
    EXPECT_THAT(numbers, ElementsAre(2, 3, 4));
    EXPECT_THAT(elements, ElementsAre(7, 8, 9));
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int*>()), nullptr);
}

TEST(Collections, MiddleRoundsToTheEvenIndex) {
    EXPECT_EQ(ArrayExtensions::Middle(std::vector{1}), 1);
    // Half of 3 is 1.5, which rounds to index 2, the last element. Half of 5 is 2.5, which also
    // rounds to index 2.
    EXPECT_EQ(ArrayExtensions::Middle(std::vector{1, 2, 3}), 3);
    EXPECT_EQ(ArrayExtensions::Middle(std::vector{1, 2, 3, 4, 5}), 3);
}

TEST(Collections, ACloneHasOnlyTheDescribedFields) {
    struct Record {
        std::map<std::string, std::vector<int>> lists;
        int scratch = 0;
        // The clone carries just what is named here, so scratch falls back to its initial 0.
        void Describe(engine::Fields& f) { f("lists", lists); }
    } record{.scratch = 1};
    DictionaryExtensions::Set(record.lists, "a", ArrayUtils::Concat<int>({1}, {2}));
    DictionaryExtensions::AddToList(record.lists, "a", 3);

    Record clone = CloneUtils::CloneJson(record);
    EXPECT_EQ(clone.scratch, 0);
    EXPECT_THAT(clone.lists["a"], ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayUtils::Resize(clone.lists["a"], -1), testing::IsEmpty());
}

}  // namespace
}  // namespace rollcall
