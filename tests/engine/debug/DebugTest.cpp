/*
 * Drives the debug console and the debug panel by stepping a test engine, and reads the effects
 * back from its captured log, from a list of calls or from a string of clicks. Typed text, keys
 * and pointer events are queued in the Input service, so a check comes after the frames that
 * consume them. The last test swaps ImGui's allocator before an engine exists and swaps it back
 * after that engine has gone, so blocks freed during shutdown are watched as well.
 */
#include <gmock/gmock.h>
#include <imgui.h>
#include <malloc.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Screen.h"
#include "engine/debug/Console.h"
#include "engine/debug/Gui.h"
#include "support/engine/Finger.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Debug : public testing::Test {
protected:
    Debug() { Screen::setSize({400, 800}); }

    // The text gets a frame of its own before the key, so the key acts on a line that already
    // holds it. Press and release are queued together, and three frames follow for the window to
    // act on them.
    void Type(std::string_view text, Key then) {
        Service<Input>().PushText(text);
        game.Step();
        Service<Input>().PushKey(then, true);
        Service<Input>().PushKey(then, false);
        game.Step(3);
    }

    // Declared first because finger is built from it; members are destroyed in reverse, so the
    // engine goes last.
    test::TestEngine game;
    test::Finger finger{game};
    Console& console = Service<Console>();
};

TEST_F(Debug, CommandsTakeTypedArgumentsAndRefuseWrongOnes) {
    // The lambda's parameter types decide what each argument has to parse as, and the string it
    // returns lands in the info log.
    console.AddCommand("mix", "Joins them", [](int a, float b, bool c, const std::string& d) {
        return fmt::format("{} {} {} {}", a, b, c, d);
    });
    // Blanks before the name are skipped, and the quotes make two words one argument without being
    // part of it.
    EXPECT_TRUE(console.Execute(R"(  mix -3 1.5 true "two words")"));
    EXPECT_THAT(game.log.infos, ElementsAre("-3 1.5 true two words"));

    // A fraction is refused for an integer rather than cut to 1, and 99999999999 is beyond what a
    // 32-bit int holds (2147483647).
    const std::pair<std::string_view, std::string> refused[] = {
        {"max", "no command \"max\""},
        {"mix 1", "Usage: mix [integer] [number] [true|false] [text]"},
        {"mix 1.5 1 true a", "\"1.5\" does not fit"},
        {"mix 99999999999 1 true a", "\"99999999999\" does not fit"},
        {"mix 1 nan true a", "\"nan\" does not fit"},
        {"mix 1 1 maybe a", "\"maybe\" does not fit"},
    };
    for (const auto& [line, reply] : refused) {
        EXPECT_FALSE(console.Execute(line));
        EXPECT_THAT(game.log.warnings.back(), HasSubstr(reply));
    }
    // Still the single reply of the accepted line: a refused line never reaches the lambda.
    EXPECT_EQ(game.log.infos.size(), 1u);
}

TEST_F(Debug, CommandMayBeABlankAndMayReplaceItself) {
    // The command removes itself and then still reads its capture next, so this holds only if the
    // callable outlives its own entry until the call returns.
    console.AddCommand(" ", "Off", [this, next = std::string("Now it is switched on")] {
        console.RemoveCommand(" ");
        console.AddCommand(" ", next, [] {});
    });
    EXPECT_TRUE(console.Execute(" "));
    console.Execute("help");
    EXPECT_THAT(game.log.infos, Contains("\" \": Now it is switched on"));
}

TEST_F(Debug, ConsoleWindowRunsWhatIsTypedOnlyWhileShown) {
    std::vector<int> calls;
    console.AddCommand("go", "", [&](int number) { calls.push_back(number); });
    SceneObject& window = game.Spawn(R"({"template": "@UI/Debug/Console"})");
    game.Step(2);
    finger.Tap({200, 20});
    // Backspace turns "go 12" into "go 1", and the Enter that follows with no new text runs it,
    // hence the first recorded 1.
    Type("go 12", Key::Backspace);
    Type("", Key::Enter);
    Type("go 2", Key::Enter);
    window.GetComponent<Canvas>()->setEnabled(false);
    Type("go 3", Key::Enter);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

// A button reports its click as a return value while the panel is being built, so each one appends
// a word and the string keeps the order of the hits.
struct TwoButtons : GuiBehaviour {
    void OnGui() override {
        Gui::SetScale(2);
        Gui::Panel({{0, 0}, {200, 100}}, "页面", [&] {
            Gui::Row(104, [&] {
                if (Gui::Button("上一关")) clicks += "previous ";
                if (Gui::Button("下一关")) clicks += "next ";
            });
        });
    }
    std::string clicks;
};

TEST_F(Debug, PanelTakesQuickTapsAndKeepsThemFromTheGame) {
    auto* panel = SceneObject::Create("Panel")->AddComponent<TwoButtons>();
    // The game's button writes to the same string as the panel, which shows who got each tap.
    game.Spawn(R"({"Canvas": {}, "Button": {}})").GetComponent<Button>()->onClick.AddListener([&] {
        panel->clicks += "game ";
    });
    game.Step(3);
    const Rect next = Gui::FindButton("下一关").value();
    EXPECT_FLOAT_EQ(next.size.x, 100);

    // Down and up arrive within one frame, and the click must still count.
    Service<Input>().PushPointer({PointerEvent::Action::Down, next.center(), 0});
    Service<Input>().PushPointer({PointerEvent::Action::Up, next.center(), 0});
    game.Step(2);
    finger.Tap({200, 100});
    panel->setEnabled(false);
    game.Step();
    // The same spot that gave "next" now reaches the game, as the disabled panel has had a frame
    // to disappear.
    finger.Tap(next.center());
    EXPECT_EQ(panel->clicks, "next game game ");
}

// Holds on to every block that the interface frees, filled with a mark, so that a later write through a stale
// pointer shows instead of landing on whatever was given the memory next.
class Quarantine {
public:
    // ImGui hands the last argument back to Release, which is how a static function finds this
    // object. It must therefore be in place before ImGui allocates anything and must not move.
    Quarantine() {
        ImGui::GetAllocatorFunctions(&_allocate, &_free, &_data);
        ImGui::SetAllocatorFunctions([](size_t size, void*) { return std::malloc(size); }, &Release, this);
    }
    ~Quarantine() {
        ImGui::SetAllocatorFunctions(_allocate, _free, _data);
        for (const std::span<std::uint8_t> block : _blocks) std::free(block.data());
    }

    // Counts bytes, not blocks: a stale write of a four-byte zero adds 4.
    size_t WrittenAfterFree() const {
        size_t written = 0;
        for (const std::span<std::uint8_t> block : _blocks)
            written += std::ranges::count_if(block, [](std::uint8_t byte) { return byte != Mark; });
        return written;
    }

private:
    // With every bit set, clearing a flag shows too.
    static constexpr std::uint8_t Mark = 0xFF;

    static void Release(void* pointer, void* self) {
        if (!pointer) return;
        // ImGui does not tell its free function how large a block is, so the C library is asked.
        const std::span block(static_cast<std::uint8_t*>(pointer), malloc_usable_size(pointer));
        std::ranges::fill(block, Mark);
        static_cast<Quarantine*>(self)->_blocks.push_back(block);
    }

    ImGuiMemAllocFunc _allocate = nullptr;
    ImGuiMemFreeFunc _free = nullptr;
    void* _data = nullptr;
    std::vector<std::span<std::uint8_t>> _blocks;
};

TEST(DebugMemory, InterfaceLeavesWhatItFreedAlone) {
    const Quarantine quarantine;
    {
        test::TestEngine game;
        Screen::setSize({400, 800});
        SceneObject::Create("Panel")->AddComponent<TwoButtons>();
        game.Spawn(R"({"template": "@UI/Debug/Console"})");
        game.Step(3);
        Service<Input>().PushText("跳转 ok");
        game.Step(3);
        // Makes sure that the panel was really drawn, since a count of zero would prove nothing
        // otherwise.
        EXPECT_TRUE(Gui::FindButton("下一关"));
        EXPECT_EQ(quarantine.WrittenAfterFree(), 0u) << "while running";
    }
    EXPECT_EQ(quarantine.WrittenAfterFree(), 0u) << "while closing";
}

}  // namespace
}  // namespace engine
