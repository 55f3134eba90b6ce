#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/internal/Cast.h"

namespace engine {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Steers {
    virtual ~Steers() = default;
    int steers = 1;
};
struct Shines {
    virtual ~Shines() = default;
    int shines = 2;
};
// The interfaces sit at other places in each of these, and not at all in some.
template <int N>
struct Plain : Base {
    int own[N] = {};
};
template <int N>
struct SteersAndShines : Base, Steers, Shines {
    int own[N] = {};
};
template <int N>
struct ShinesOnly : Shines, Base {
    int own[N] = {};
};
struct Shiny : Shines {};
struct Glossy : Shines {};
// Two Shines in one: no cast can tell which is meant.
struct Twice : Base, Shiny, Glossy {};

template <template <int> class Kind, int... N>
void AddEach(std::vector<std::unique_ptr<Base>>& objects, std::integer_sequence<int, N...>) {
    (objects.push_back(std::make_unique<Kind<N + 1>>()), ...);
}

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Base>>& objects) {
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < objects.size(); ++i) {
            Base* object = objects[i].get();
            EXPECT_EQ(CastTo<T>(object), dynamic_cast<T*>(object)) << typeid(*object).name() << " round " << round;
            const Base* constant = object;
            EXPECT_EQ(CastTo<const T>(constant), dynamic_cast<const T*>(constant)) << typeid(*object).name();
        }
    }
}

// More classes than the first table holds, in two orders, and each class twice, so that the remembered answers are
// used, moved as the table grows, and hold for every object of a class.
TEST(Cast, FindsWhatADynamicCastFindsForEveryClass) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int copy = 0; copy < 2; ++copy) {
        objects.push_back(std::make_unique<Twice>());
        AddEach<Plain>(objects, std::make_integer_sequence<int, 12>());
        AddEach<SteersAndShines>(objects, std::make_integer_sequence<int, 12>());
        AddEach<ShinesOnly>(objects, std::make_integer_sequence<int, 12>());
    }
    ExpectSameAsDynamicCast<Shines>(objects);
    ExpectSameAsDynamicCast<Steers>(objects);
    ExpectSameAsDynamicCast<SteersAndShines<3>>(objects);
    ExpectSameAsDynamicCast<Base>(objects);

    EXPECT_EQ(CastTo<Shines>(static_cast<Base*>(nullptr)), nullptr);
    SteersAndShines<5> both;
    both.shines = 7;
    EXPECT_EQ(CastTo<Shines>(static_cast<Base*>(&both))->shines, 7);
}

}  // namespace
}  // namespace engine
