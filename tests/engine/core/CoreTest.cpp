#include <algorithm>
#include <cstring>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using test::TestEngine;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Frame, PhysicsStepsFollowScaledTimeAtAnyFrameRate) {
    struct Case {
        float fps, scale, stepLength;
        int steps;
    };
    for (auto [fps, scale, stepLength, expected] :
         {Case{30, 1, 0.02f, 100}, Case{50, 1, 0.02f, 100}, Case{144, 1, 0.02f, 100}, Case{60, 0.5f, 0.01f, 100},
          Case{60, 0, 0, 0}, Case{60, 1, 0, 0}, Case{60, 1, 1e-7f, 720}}) {
        TestEngine t;
        int steps = 0;
        t.engine.On(Step::ContextFixedTicks, [&] { ++steps; });
        Time::setTimeScale(scale);
        Time::setFixedDeltaTime(stepLength);
        t.RunFor(2, 1 / fps);
        EXPECT_EQ(steps, expected) << fps << " fps, scale " << scale << ", step " << stepLength;
    }
}

TEST(Frame, APauseHoldsWhateverTheScaleIsSetTo) {
    TestEngine t;
    Time::setPaused(true);
    Time::setTimeScale(0.5f);
    t.RunFor(1);
    EXPECT_EQ(Time::time(), 0);
    Time::setPaused(false);
    t.RunFor(1);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2, 1e-4);
}

TEST(Frame, GoesOnAfterAnErrorAndEndsTheAppAfterAFatalOne) {
    TestEngine t;
    // At steps whose owners a bare engine does not make.
    t.engine.On(Step::ContextTicks, [] { throw std::runtime_error("slip"); });
    t.Step();
    EXPECT_THAT(t.log.TakeErrors(), ElementsAre("slip"));
    EXPECT_FALSE(Application::exitCode());

    t.engine.On(Step::TesterTools, [] { throw FatalError("disk full"); });
    t.engine.On(Step::LateFrameStream, [] { throw FatalError("and so on"); });
    t.Step();
    EXPECT_THAT(t.log.TakeErrors(), ElementsAre("slip", "disk full"));
    EXPECT_EQ(Application::exitCode(), 1);
}

TEST(Frame, StepsRunInTheirDeclaredOrderWhicheverIsRegisteredFirst) {
    // Of phases that a bare engine leaves empty, so that these are all that run in them.
    const std::vector<Step> declared = {Step::SaveRefusals, Step::InputFrame, Step::PointerEvents,
                                        Step::BackKey,      Step::Routines,   Step::CameraDirectors,
                                        Step::SoundOutput,  Step::Playbacks,  Step::CanvasLayout};
    std::vector<Step> reversed(declared.rbegin(), declared.rend());
    std::vector<Step> shuffled = {Step::Playbacks, Step::PointerEvents,   Step::CanvasLayout,
                                  Step::BackKey,   Step::SoundOutput,     Step::SaveRefusals,
                                  Step::Routines,  Step::CameraDirectors, Step::InputFrame};
    for (const std::vector<Step>& registered : {declared, reversed, shuffled}) {
        TestEngine t;
        std::vector<Step> ran;
        for (Step step : registered) t.engine.On(step, [&ran, step] { ran.push_back(step); });
        t.Step();
        EXPECT_EQ(ran, declared);
        EXPECT_THAT(t.engine.StepsOf(Phase::Audio), ElementsAre(Step::SoundOutput, Step::Playbacks));
    }
}

TEST(Frame, AStepRegisteredTwiceOrWithoutAPlaceIsRefused) {
    TestEngine t;
    const auto registering = [&t](Step step) { return [&t, step] { t.engine.On(step, [] {}); }; };
    const auto refusal = [](const std::string& message) { return ThrowsMessage<std::logic_error>(StrEq(message)); };
    EXPECT_THAT(registering(Step::FrameHooks), refusal("The step FrameHooks is registered already."));
    const size_t beyond = std::size(FrameOrder);
    EXPECT_THAT(registering(static_cast<Step>(beyond)),
                refusal(fmt::format("The step {} has no place in the frame's order.", beyond)));
    EXPECT_NO_THROW(registering(Step::ContextTicks)());
    EXPECT_THAT(registering(Step::ContextTicks), refusal("The step ContextTicks is registered already."));
}

TEST(Engine, EachRunStartsAfreshAndRepeatsWithItsSeed) {
    const auto run = [](std::uint64_t seed) {
        TestEngine t(seed);
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_EQ(Time::timeScale(), 1);
        t.Spawn(R"({"children": [{}, {}]})");
        Time::setTimeScale(0.25f);
        t.Step(3);
        return Random::Range(0, 1 << 30);
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(Math, EulerAnglesTurnZThenXThenYAndReadBack) {
    EXPECT_LT(glm::distance(Math::Euler({0, 90, 0}) * Forward, Right), 1e-5f);
    EXPECT_LT(glm::distance(Math::Euler({90, 0, 0}) * Up, Forward), 1e-5f);
    EXPECT_LT(glm::distance(Math::Euler({90, 90, 90}) * Right, Right), 1e-5f);
    for (const Vec3& angles :
         {Vec3(0, 0, 0), Vec3(30, 200, 315), Vec3(350, 10, 0), Vec3(90, 40, 0), Vec3(270, 300, 0)}) {
        EXPECT_LT(glm::distance(Math::ToEuler(Math::Euler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    for (auto [value, rounded] : {std::pair{10.5, 10}, {7.5, 8}, {-2.5, -2}, {1e20, INT_MAX}, {-1e20, INT_MIN}}) {
        EXPECT_EQ(Math::RoundToInt(value), rounded);
    }
    EXPECT_DOUBLE_EQ(Math::Round(1.125, 2), 1.12);
}

TEST(Log, MarkupIsShownOrStrippedAndOtherBracketsStay) {
    const char* line = "a <b>b</b> <color=#ff0080>c</color> <d> 1 < 2";
    EXPECT_EQ(Log::StripMarkup(line), "a b c <d> 1 < 2");
    EXPECT_EQ(Log::MarkupToTerminal(line), "a \033[1mb\033[22m \033[38;2;255;0;128mc\033[39m <d> 1 < 2");
}

// The window opens on a thread of its own while the engine starts on the main one, and both may log.
TEST(Log, LinesFromTwoThreadsAtOnceAllArrive) {
    constexpr int Lines = 5000;
    std::atomic<int> heard = 0;
    // Slow enough to hear, so that the two threads' lines overlap.
    const Log::Listener counter([&](Log::Level, std::string_view) {
        std::this_thread::yield();
        ++heard;
    });
    {
        std::jthread other([] {
            for (int i = 0; i < Lines; ++i) Log::Info("from the other thread");
        });
        for (int i = 0; i < Lines; ++i) Log::Info("from this one");
    }
    EXPECT_EQ(heard, 2 * Lines);
}

// As the window opens, what is printed to stderr is held back as the drivers' own: the game's lines are not.
TEST(Log, ThePrinterKeepsToTheStderrItWasMadeWith) {
    const auto text = [](int file) {
        std::string read(256, '\0');
        read.resize(std::max<ssize_t>(pread(file, read.data(), read.size(), 0), 0));
        return read;
    };
    const int saved = dup(STDERR_FILENO), first = memfd_create("first", 0), later = memfd_create("later", 0);
    dup2(first, STDERR_FILENO);
    {
        const Log::Listener printer = Log::Printer(Log::Level::Warning);
        dup2(later, STDERR_FILENO);
        Log::Warning("a line of the game's own");
        Log::Info("below the printer's level");
    }
    dup2(saved, STDERR_FILENO);
    EXPECT_EQ(text(first), "warning: a line of the game's own\n");
    EXPECT_EQ(text(later), "");
    for (const int file : {saved, first, later}) close(file);
}

TEST(Json, RoundTripsAndRefusesWhatItCannotHold) {
    const std::string text = R"({"z":[1,2.5,null,true,[],{}],"a":"关"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    for (const std::string& bad : {std::string(), std::string("{\"a\":"), std::string(R"({"a":1,"a":2})"),
                                   std::string("1 2"), std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_THROW(Json::Parse(bad), ContentError);
    }
}

// A save may hold a text or key of megabytes, and the line that says what is wrong with it must still fit on a screen.
TEST(Json, ARefusalQuotesNoMoreOfTheTextThanFitsOnALine) {
    const std::string huge(size_t{4} << 20, '7');
    const std::string manyKeys = [] {
        std::string text = "{";
        for (int i = 0; text.size() < size_t{3} << 20; ++i) text += fmt::format(R"("k{}": {}, )", i, i);
        return text;
    }();
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"a line break inside a long text", R"({"a": ")" + huge + "\n\"}"},
        {"a long number that overflows", R"({"a": )" + huge + "}"},
        {"a long key twice", R"({")" + huge + R"(": 1, ")" + huge + R"(": 2})"},
        {"a long key twice, read in pieces", manyKeys + R"(")" + huge + R"(": 1, ")" + huge + R"(": 2})"},
    };
    // A few lines of a terminal, however long what is quoted.
    constexpr size_t Longest = 250;
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        try {
            Json::Parse(refused.text);
            ADD_FAILURE() << "read";
        } catch (const ContentError& error) {
            EXPECT_LT(std::string_view(error.what()).size(), Longest) << std::string_view(error.what()).substr(0, 80);
        }
    }
    // Nor where a value of the wrong kind stands under a long key.
    std::map<std::string, float> progress;
    const Json record = Json::Object({{huge, "x"}});
    EXPECT_THAT([&] { FromJson(progress, record, "save.json: _giftRVEarnedProgress"); },
                ThrowsMessage<ContentError>(testing::AllOf(testing::StartsWith("save.json: _giftRVEarnedProgress.777"),
                                                           testing::SizeIs(testing::Lt(Longest)))));
}

// Past a few keys an object finds them by an index, which must follow every change and copy.
TEST(Json, AnObjectOfManyKeysKeepsItsOrderAndFindsEachThroughEveryChange) {
    for (const int count : {3, 17, 1000}) {
        SCOPED_TRACE(count);
        Json object = Json::Object();
        for (int i = count - 1; i >= 0; --i) object.Set("k" + std::to_string(i), i);
        object.Set("k0", "replaced");
        object.Remove("k" + std::to_string(count / 2));
        object.Remove("absent");
        const Json copy = Json::Parse(object.Dump(2));
        Json assigned;
        assigned = copy;
        for (const Json* json : std::initializer_list<const Json*>{&object, &copy, &assigned}) {
            ASSERT_EQ(json->size(), static_cast<size_t>(count - 1));
            EXPECT_EQ(json->keys().front(), "k" + std::to_string(count - 1));
            EXPECT_EQ((*json)["k0"], Json("replaced"));
            EXPECT_EQ(json->Find("k" + std::to_string(count / 2)), nullptr);
            for (int i = 1; i < count; ++i) {
                if (i != count / 2) {
                    EXPECT_EQ((*json)["k" + std::to_string(i)], Json(i)) << i;
                }
            }
        }
        EXPECT_EQ(copy, object);
        EXPECT_THROW(Json::Parse(R"({"k":1,)" + copy.Dump().substr(1, copy.Dump().size() - 2) + R"(,"k":2})"),
                     ContentError);
    }
}

// A large text is read in pieces side by side, cut where a key seems to follow a comma. Whatever stands where it is
// cut, a string, a comment or an inner value, it must read as it would whole, and refuse what it would, saying where.
TEST(Json, ALargeTextReadsAsOneWhereverItIsCut) {
    for (const bool tricky : {false, true}) {
        SCOPED_TRACE(tricky);
        Json expected = Json::Object();
        std::string text = "{";
        for (int i = 0; i < 80000; ++i) {
            const std::string key = "AKeyOfALaterVersion" + std::to_string(i);
            Json value = i;
            if (tricky) {
                // Every place to cut that these hold is a wrong one.
                if (i % 3 == 0) value = ", \"a\": 1, \"b\": [2, \"c\"]";
                if (i % 3 == 1) value = Json::Object({{"inner", i}, {"list", Json::Array({1, "x"})}});
                if (i % 7 == 0) text += "\n// , \"not\": 1\n/* , \"nor\": 2 */";
            }
            text += (i > 0 ? ",\n\"" : "\n\"") + key + "\": " + value.Dump();
            expected.Set(key, std::move(value));
        }
        text += "\n}";
        ASSERT_GT(text.size(), size_t{2} << 20);
        EXPECT_EQ(Json::Parse(text), expected);
        EXPECT_EQ(Json::Parse("[" + text + "]"), Json::Array({expected}));
        EXPECT_EQ(Json::Parse(expected.Dump(2)), expected);
        // Written in pieces too, it must come out as it would whole: as it does inside an array, which is not.
        const Json inArray = Json::Array({expected});
        EXPECT_EQ(inArray.Dump(), "[" + expected.Dump() + "]");
        std::string indented = "[\n  ";
        for (const char c : expected.Dump(2)) {
            indented += c;
            if (c == '\n') indented += "  ";
        }
        indented += "\n]";
        EXPECT_EQ(inArray.Dump(2), indented);

        const auto refusal = [](const std::string& damaged) {
            try {
                Json::Parse(damaged);
            } catch (const ContentError& error) {
                return std::string(error.what());
            }
            return std::string("read");
        };
        // A key of the first piece again in the last.
        EXPECT_THAT(refusal(text.substr(0, text.size() - 2) + ",\"AKeyOfALaterVersion0\": 1}"),
                    testing::HasSubstr("\"AKeyOfALaterVersion0\" stands twice"));
        for (const char* spoilt : {"n1000\"", "n41000\"", "n79999\""}) {
            std::string damaged = text;
            const size_t at = damaged.find(spoilt);
            damaged.erase(at + std::strlen(spoilt), 1);  // the colon behind the key
            const auto line = std::count(damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
            EXPECT_THAT(refusal(damaged), testing::HasSubstr("line " + std::to_string(line) + ",")) << spoilt;
        }
    }
}

// Whatever a save holds, reading it must take room that follows its size: a text of colons as much as one of many
// small keys or numbers. Each is read in a child whose room is bounded as a small machine would bound it.
TEST(JsonDeathTest, ReadingTakesRoomThatFollowsTheTextsSizeWhateverItHolds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr size_t Size = size_t{16} << 20;
    // The most that a list of one-digit numbers takes, each a value of its own, as its list doubles.
    constexpr size_t TimesItsSize = 20;
    // The pieces' threads and their stacks.
    constexpr size_t Besides = size_t{48} << 20;
    const auto repeated = [](const std::function<std::string(int)>& member) {
        std::string text = "{";
        for (int i = 0; text.size() < Size; ++i) text += (i > 0 ? "," : "") + member(i);
        return text + "}";
    };
    const std::string colons(58, ':');
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"one text of colons", R"({"Level": 3, "text": ")" + std::string(Size, ':') + "\"}"},
        {"many keys, each a text of colons", repeated([&](int i) { return fmt::format(R"("k{}": "{}")", i, colons); })},
        {"many records", repeated([](int i) { return fmt::format(R"("k{}": {{"_level": 1, "_milestone": 0}})", i); })},
        {"many tiny keys", repeated([](int i) { return fmt::format(R"("{:x}":0)", i); })},
        {"a list of small numbers",
         [] {
             std::string list = R"({"list": [)";
             while (list.size() < Size) list += "0,";
             return list + "0]}";
         }()},
    };
    for (const Case& read : cases) {
        SCOPED_TRACE(read.what);
        const auto readWithin = [&] {
            const test::RoomBound bound(TimesItsSize * read.text.size() + Besides);
            try {
                const Json json = Json::Parse(read.text);
                std::_Exit(json.size() > 0 ? 0 : 2);
            } catch (const std::bad_alloc&) {
                std::_Exit(1);
            }
        };
        EXPECT_EXIT(readWithin(), testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace engine
