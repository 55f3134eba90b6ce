#pragma once

#include <gtest/gtest.h>

namespace test {

// The suite of the pictures the engine draws, which the render tests and the canvas's share. Every test of a suite
// must have the suite's fixture class, while the two need different fixtures (the world's comes with a camera, and the
// canvas's must start without one); so each derives its own from this one and declares its tests with DRAWING_TEST.
class Drawing : public testing::Test {};

}  // namespace test

// TEST_F(Fixture, Name), but named Drawing.Name, for a fixture that derives from test::Drawing.
// NOLINTBEGIN(bugprone-macro-parentheses): the fixture is named as a base class, which cannot stand in parentheses.
#define DRAWING_TEST(Fixture, Name)                                                            \
    class Fixture##_##Name##_Test : public Fixture {                                           \
    public:                                                                                    \
        void TestBody() override;                                                              \
                                                                                               \
    private:                                                                                   \
        [[maybe_unused]] static const testing::TestInfo* const info;                           \
    };                                                                                         \
    const testing::TestInfo* const Fixture##_##Name##_Test::info =                             \
        testing::RegisterTest("Drawing", #Name, nullptr, nullptr, __FILE__, __LINE__,          \
                              []() -> test::Drawing* { return new Fixture##_##Name##_Test; }); \
    void Fixture##_##Name##_Test::TestBody()
// NOLINTEND(bugprone-macro-parentheses)
