/*
 * Checks the two ways to create a window: by id, where it arrives in a callback on a later frame,
 * and from a template at hand, where it is returned at once. The settings map the id to a template
 * that the setup adds as content, so the game knows one window and no other.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/QJSgnl.h"
#include "framework/game/SmallGame.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/UIWindowFactory.h"

namespace rollcall {
namespace {

using testing::ElementsAre;

// Show and Hide do nothing, so what the tests see of the window is the factory's work.
struct PlainWindow : UIWindow {
    std::string id() const override { return "Plain"; }
    void Init() override { ++inits; }
    void Show(float) override {}
    void Hide(float) override {}

    int inits = 0;
};

class WindowFactory : public testing::Test {
protected:
    WindowFactory() { engine::Service<engine::TypeRegistry>().AddAs<PlainWindow>("PlainWindow"); }

    test::SmallGame game{{
        .settings = R"({"uiWindows": {"templateRefs": [{"id": "Plain", "templateRef": "@Plain"}]}})",
        .content = {{"Plain", R"({"PlainWindow": {}})"}},
    }};
    // Must stay below the game, from which it is resolved.
    UIWindowFactory& factory = game.Get<UIWindowFactory>();
};

TEST_F(WindowFactory, AWindowArrivesLaterInjectedAnnouncedAndInactive) {
    IUIWindow* announced = nullptr;
    game.Get<SignalHub>().Get<QJSgnl::IUIWindowSignals::Created>().On([&](IUIWindow* window) { announced = window; });
    int made = 0;
    const auto check = [&](PlainWindow* window) {
        ++made;
        // Already set when the callback runs: the signal comes before the callback.
        EXPECT_EQ(announced, window);
        EXPECT_EQ(window->inits, 1);
        EXPECT_FALSE(window->object().activeSelf());
        EXPECT_EQ(window->transform().parent()->name(), "Windows");
    };
    factory.Create<PlainWindow>("Plain", check);
    factory.Create<PlainWindow>("Plain", check);
    // No template has this id: the callback is not called and an error is logged, hence 2 windows
    // from 3 requests.
    factory.Create<PlainWindow>("Fancy", check);
    EXPECT_EQ(made, 0);
    game.RunFor(0.1f);
    EXPECT_EQ(made, 2);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Couldn't find window's prefab ref with id Fancy"));
}

TEST_F(WindowFactory, ATemplateAtHandIsMadeAtOnce) {
    EXPECT_EQ(factory.Create<PlainWindow>(&engine::Content::Load<PlainWindow>("Plain"))->inits, 1);
    // The cast selects the overload that takes a template.
    EXPECT_THROW(factory.Create<PlainWindow>(static_cast<const UIWindow*>(nullptr)), std::invalid_argument);
}

}  // namespace
}  // namespace rollcall
