/*
 * Follows windows and the level cover through showing and hiding, by the signals they send and the
 * state they are in at given times. The fixture notes each window signal as a word, and HeardIn
 * steps the game and hands over the words gathered since the last call. The expected strings
 * therefore fix both the order and the time span of the signals. The overlay test needs its
 * listeners in place before the game starts, so it makes its own game.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "framework/QJSgnl.h"
#include "framework/game/SmallGame.h"
#include "framework/windows/GlassUIWindow.h"
#include "framework/windows/UIDialogWindow.h"
#include "framework/windows/UIWindowFactory.h"

namespace rollcall {
namespace {

struct PlainDialog : UIDialogWindow {
    std::string id() const override { return "Dialog"; }
};

struct PlainGlass : GlassUIWindow {
    std::string id() const override { return "Glass"; }
    // Replaces the content's animation with a counter, to show when and how often the window asks
    // for it.
    void ShowContent(engine::Sequence) override { ++contentShown; }

    int contentShown = 0;
};

class WindowBases : public testing::Test {
protected:
    // The game member has already started when this body runs. That is soon enough, because these
    // types are first needed when Make loads a template.
    WindowBases() {
        engine::Service<engine::TypeRegistry>().AddAs<PlainDialog>("PlainDialog");
        engine::Service<engine::TypeRegistry>().AddAs<PlainGlass>("PlainGlass");
        using Signals = QJSgnl::IUIWindowSignals;
        SignalHub& hub = game.Get<SignalHub>();
        hub.Get<Signals::ShowStart>().On([this] { _heard += "showing "; });
        hub.Get<Signals::ShowComplete>().On([this] { _heard += "shown "; });
        hub.Get<Signals::HideStart>().On([this] { _heard += "hiding "; });
        hub.Get<Signals::HideComplete>().On([this] { _heard += "hidden "; });
    }
    template <class T>
    T& Make(const std::string& json) {
        engine::Content::Put("Window", json);
        // The loaded component is the template; the reference returned is to the copy made from
        // it, which is dead once the window has hidden.
        return *game.Get<UIWindowFactory>().Create<T>(&engine::Content::Load<T>("Window"));
    }
    std::string HeardIn(float seconds) {
        game.RunFor(seconds);
        // Empties the record as it returns it, so signals sent between two calls count towards the
        // later one.
        return std::exchange(_heard, {});
    }

    test::SmallGame game;

private:
    std::string _heard;
};

TEST_F(WindowBases, ADialogPopsUpOverItsBackdropEachTimeAndGoesForGood) {
    auto& dialog = Make<PlainDialog>(R"({"PlainDialog": {"_overlay": "Dim", "_dialog": "Body"}, "children": [
        {"name": "Dim", "Image": {"color": "#00000099"}}, {"name": "Body", "CanvasGroup": {}}]})");
    // The argument is a delay. Both calls announce themselves, but the object stays inactive until
    // the 0.3 s are over; the dialog is complete between 0.7 and 0.9 s.
    dialog.Show(0.3f);
    dialog.Show(0.3f);
    EXPECT_EQ(HeardIn(0.2f), "showing showing ");
    EXPECT_FALSE(dialog.object().activeSelf());
    EXPECT_EQ(HeardIn(0.5f), "");
    EXPECT_EQ(HeardIn(0.2f), "shown shown ");
    // The backdrop returns to the opacity in its template: hex 99 is 153 of 255, or 0.6.
    EXPECT_NEAR(dialog.GetComponentInChildren<engine::Image>()->alpha(), 0.6f, 0.01f);
    EXPECT_EQ(dialog.transform().Find("Body")->localScale().x, 1);

    dialog.Hide();
    EXPECT_EQ(HeardIn(0.3f), "hiding ");
    EXPECT_EQ(HeardIn(0.1f), "hidden ");
    // Hiding destroys the window, so from here on just its address may be used.
    EXPECT_FALSE(engine::IsAlive(&dialog));
}

TEST_F(WindowBases, AGlassWindowShowsOnceAndHidesOnce) {
    auto& glass = Make<PlainGlass>(R"({"CanvasGroup": {}, "ConsistentScaleAppearanceAnimation": {"items": ["Title"]},
        "PlainGlass": {"_group": ".", "_consistentScaleAppearanceAnimation": "."}, "children": [{"name": "Title"}]})");
    const engine::Transform& title = *glass.transform().Find("Title");
    // Hiding a window that was not shown does nothing: no signal, and it survives to be shown
    // below.
    glass.Hide();
    EXPECT_EQ(HeardIn(1), "");

    glass.Show();
    glass.Show();
    // 23 steps in, the window is still appearing, so its title is held at scale 0 and the content
    // has not been asked for. Both follow within the next 0.3 s.
    EXPECT_EQ(HeardIn(0.46f), "showing ");
    EXPECT_EQ(title.localScale().x, 0);
    EXPECT_EQ(glass.contentShown, 0);
    EXPECT_EQ(HeardIn(0.3f), "shown ");
    EXPECT_EQ(title.localScale().x, 1);
    EXPECT_EQ(glass.contentShown, 1);

    glass.Hide();
    // The second call is ignored: one pair of signals, then the window is destroyed.
    glass.Hide();
    EXPECT_EQ(HeardIn(0.6f), "hiding hidden ");
    EXPECT_FALSE(engine::IsAlive(&glass));
}

TEST_F(WindowBases, AGlassWindowThatStartsActiveCountsAsShown) {
    // Marked as active at the start, it is already in the shown state: Show has nothing to do, and
    // Hide works without a Show before it.
    auto& glass = Make<PlainGlass>(R"({"CanvasGroup": {}, "PlainGlass": {"_group": ".", "_activeAtStart": true}})");
    glass.Show();
    EXPECT_EQ(HeardIn(1), "");
    glass.Hide();
    EXPECT_EQ(HeardIn(0.6f), "hiding hidden ");
}

TEST(TransitionOverlay, CoversANewLevelUntilItIsReadyAndTellsTheHub) {
    using Signals = QJSgnl::ITransitionOverlaySignals;
    // Declared before the game, because the listeners write to it for as long as the game runs.
    std::string heard;
    // Passed as the scene hook since the first cover lifts inside the game's constructor;
    // listeners added afterwards would miss it.
    const auto listen = [&heard](engine::Container& container) {
        SignalHub& hub = container.Resolve<SignalHub>();
        // Takes the first CanvasGroup of the scene to be the cover, and finds it even while it is
        // switched off.
        const auto* cover = container.scene().FindComponent<engine::CanvasGroup>(engine::Inactive::Include);
        const auto note = [&heard, cover](const char* event) {
            heard +=
                fmt::format("{} {} ", event, cover->object().activeSelf() ? fmt::format("{}", cover->alpha()) : "off");
        };
        hub.Get<Signals::HideStart>().On([note] { note("lifting"); });
        hub.Get<Signals::HideComplete>().On([note] { note("lifted"); });
        hub.Get<Signals::ShowStart>().On([note] { note("covering"); });
        hub.Get<Signals::ShowComplete>().On([note] { note("covered"); });
    };
    test::SmallGame game({.scene = listen});
    // The cover starts opaque and is switched off once lifted. Taking the text out leaves the next
    // check with the restart alone.
    EXPECT_EQ(std::exchange(heard, {}), "lifting 1 lifted off ");
    game.level().Restart();
    game.AwaitReload();
    EXPECT_EQ(heard, "covering 0 covered 1 lifting 1 lifted off ");
}

}  // namespace
}  // namespace rollcall
