/*
 * Plays the real game and compares what is heard with what happened in it. Names of sounds come
 * from test::Ear, which collects them between two looks, or from test::Sounding, which tells what
 * sounds at the moment. Hum searches the engine's playbacks for the clip of a vehicle rung. The
 * tests of loudness boot the game with a loopback output set up by Heard, draw its samples as the
 * game advances and measure them with Peak.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/audio/AudioOutput.h"
#include "gameplay/GCSgnl.h"
#include "sound/UiSfxController.h"
#include "support/engine/Ear.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using Names = std::vector<std::string>;
using Player = GCSgnl::PlayerSignals;
using Vehicle = GCSgnl::VehicleDummySignals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The rung whose hum is playing; 0 for none.
int Hum() {
    const auto& event = engine::Content::Load<engine::AudioEvent>("Sounds/Run/Vehicle");
    for (const auto& playback : engine::Service<engine::Playbacks>().all()) {
        for (int rung = 1; rung <= 7; ++rung) {
            // Rungs are told apart by the clip the event picks for them. A playback that is fading
            // out is passed over, so during a change from one rung to the next the new one is
            // reported and not the old.
            if (playback->clip == event.ClipFor(static_cast<float>(rung)) && !playback->fadingOut()) return rung;
        }
    }
    return 0;
}

// Wraps the dispatch of a signal so that it can wait in a table of cases. The arguments are
// copied, but the game is held by reference and must outlive the returned function.
template <class Signal, class... Args>
std::function<void()> Fire(test::Game& game, Args... args) {
    return [&game, args...] { game.Get<SignalHub>().Get<Signal>().Dispatch(args...); };
}

TEST(GameSound, EachThingThatHappensHasItsSoundUnlessTheSwitchIsOff) {
    for (const bool on : {true, false}) {
        // The music is off in both rounds, so that the lists below hold nothing but effects.
        test::Game game(test::Setup().Saved("Sounds", on).Saved("Music", false));
        test::Ear ear;
        game.RunFor(0.5f);
        auto& ui = game.Get<UiSfxController>();
        const std::vector<std::pair<std::function<void()>, Names>> cases = {
            {Fire<GCSgnl::GCLevelItemSignals::ButtonPress>(game), {"Button", "Gate"}},
            {Fire<Player::Accelerate>(game), {"Boost"}},
            {Fire<Vehicle::MissileLaunch>(game), {"MissileLaunch"}},
            {Fire<Vehicle::MissileExplosion>(game), {"MissileExplosion"}},
            {Fire<GCSgnl::EndGameSignals::CharacterStand>(game), {"Tower"}},
            {[&] { ui.PlayLevelWin(); }, {"Win"}},
            {[&] { ui.PlayGiftOpen(); }, {"GiftOpen"}},
        };
        for (const auto& [happen, sounds] : cases) {
            happen();
            game.RunFor(0.5f);
            // Names are compared in order, and taking them clears the list, so a late sound from
            // one case would show up in the next.
            EXPECT_EQ(ear.TakeNames(), on ? sounds : Names());
        }
    }
}

TEST(GameSound, ObstaclesAreHeardAsWhatTheyAre) {
    for (auto [item, sound] : {std::pair{"Wall", "Wall"}, {"GlassPane", "Glass"}, {"Saw", "Trap"}, {"Gem", "Gem"}}) {
        test::Run run(test::Track().Characters(6).Item(item));
        test::Ear ear;
        run.PlayUntilPast(item);
        Names heard = ear.TakeNames();
        // Sounds that belong to any run are taken out, so that what remains must be the obstacle's
        // own sound, heard exactly once.
        std::erase_if(heard, [](const std::string& name) {
            return name == "Music" || name == "Vehicle" || name == "Capture" || name == "Tower";
        });
        EXPECT_THAT(heard, ElementsAre(sound));
    }
}

TEST(GameSound, TheHumFollowsTheLadderUpAndDownAndEndsWithTheLastCharacter) {
    test::Run run(test::Track().Characters(6).Wall(3).Space(10).Wall(9));
    test::Ear ear;
    std::vector<int> hums;
    run.RunUntil([&] {
        // Notes a rung when it differs from the last one noted. The silence before the first hum
        // is left out, so the list starts with 1 and not with 0.
        if (hums.empty() ? Hum() != 0 : hums.back() != Hum()) hums.push_back(Hum());
        // A silent hum alone does not end the run: the last 0 has to be noted and no captured
        // character may be left.
        return run.captured() == 0 && !hums.empty() && hums.back() == 0;
    });
    EXPECT_THAT(hums, ElementsAre(1, 2, 3, 2, 0));
    const Names heard = ear.TakeNames();
    EXPECT_THAT(heard, Contains("Capture").Times(testing::Ge(6)));
    EXPECT_THAT(heard, Contains("Tower").Times(testing::Ge(8)));
    EXPECT_THAT(heard, Contains("AllLost").Times(1));
}

TEST(GameSound, TheHumComesBackWithARevive) {
    test::Run run(test::Track().Characters(3).Wall(9).Space(40), test::Setup().Saved("Level", 2));
    run.Press("Video");
    // Pressing Video does not bring the hum back yet; it returns at the lowest rung with Continue.
    EXPECT_EQ(Hum(), 0);
    run.Press("Continue");
    EXPECT_EQ(Hum(), 1);
}

// The hum is there from the scene's start, silent until the run gives it a vehicle; the switch on the start screen
// settles whether the run is heard, however often it is turned.
TEST(GameSound, TheHumIsHeardInTheRunJustWhenTheSwitchWasLeftOn) {
    for (const int presses : {0, 1, 2, 3}) {
        test::Game game(test::Setup().Saved("Music", false));
        game.RunFor(0.5f);
        EXPECT_EQ(Hum(), 0) << presses;
        game.Press("Settings");
        game.RunFor(0.5f);
        for (int press = 0; press < presses; ++press) game.Press("Sounds");
        game.Press("Close");
        game.RunFor(0.5f);
        game.Tap();
        game.RunFor(1);
        // The switch starts on, so an even number of presses leaves it on: 2 presses give rung 1,
        // 3 presses give silence.
        EXPECT_EQ(Hum(), presses % 2 == 0 ? 1 : 0) << presses;
        // The music was saved as off, so with the effects off as well nothing at all may sound.
        if (presses % 2 == 1) {
            EXPECT_THAT(test::Sounding(), testing::IsEmpty()) << presses;
        }
    }
}

TEST(GameSound, WithTheSwitchOffNoLoopSounds) {
    test::Run run(test::Track().Characters(3), test::Setup().Saved("Sounds", false).Saved("Music", false));
    // Both loops are asked for directly, so the switch has to be respected inside the controller
    // and not just by its callers.
    run.Get<UiSfxController>().PlayCounting();
    run.Get<UiSfxController>().PlayGiftShake();
    run.RunFor(3);
    EXPECT_THAT(test::Sounding(), testing::IsEmpty());
}

TEST(GameSound, TheMusicPlaysOnThroughAReloadAndALaterSceneCanStopIt) {
    test::Game game;
    game.RunFor(1);
    EXPECT_THAT(test::Sounding(), ElementsAre("Music"));

    game.Tap();
    game.RunFor(0.5f);
    // Two loops are started before the restart to show that the reload ends them while the music
    // goes on.
    game.Get<UiSfxController>().PlayCounting();
    game.Get<UiSfxController>().PlayGiftShake();
    // This Ear is made when the music is already playing, so "Music" among its names would mean
    // that the reload started it again.
    test::Ear ear;
    game.level().Restart();
    game.AwaitNextLevel();
    game.RunFor(1);
    EXPECT_THAT(test::Sounding(), ElementsAre("Music"));
    EXPECT_THAT(ear.TakeNames(), Not(Contains("Music")));

    // The controller is fetched again after the reload, so it is the later scene's controller that
    // stops music begun in the earlier one.
    game.Get<UiSfxController>().StopBgm();
    EXPECT_THAT(test::Sounding(), ElementsAre());
    game.Get<UiSfxController>().PlayBgm();
    EXPECT_THAT(test::Sounding(), ElementsAre("Music"));
}

// As in the app, the output is there before the game boots, so that the music is heard from its first note.
test::Setup Heard(test::Setup setup = {}, engine::AudioOutput::Device device = engine::AudioOutput::Device::Loopback) {
    // The device is captured by value, because the hook runs after this function has returned.
    setup.app.beforeBoot = [device] { engine::Engine::Current().Add<engine::AudioOutput>(device); };
    return setup;
}

// The largest distance from zero on either side; an empty block gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Heard without the limiter, so that it shows whether the limiter would ever have to act: through the run and the
// screens after it, with music, hum and effects together. Runs that pile effects up: vehicles changing while gems are
// picked, obstacles hit, a finale and its counting.
TEST(GameSound, WholeRunsAreHeardAndNeverReachFullScale) {
    using Bot = playtest::BotKind;
    for (auto [level, bot] : {std::pair{1, Bot::Careful}, {2, Bot::Reckless}, {8, Bot::Careful}, {12, Bot::Monkey}}) {
        test::Game game(Heard(test::Setup().Saved("Level", level), engine::AudioOutput::Device::UnlimitedLoopback));
        auto& output = *engine::FindService<engine::AudioOutput>();
        EXPECT_GT(Peak(output.Listen(2)), 0.1f) << "the music before the start";
        test::Ear ear;
        game.HandTo(bot);
        float peak = 0;
        float after = 0;  // seconds since the win or the fail
        game.RunUntil([&] {
            // One frame's worth of sound is drawn for each frame of the game, which keeps the
            // loopback in step with the run and leaves no stretch unmeasured.
            peak = std::max(peak, Peak(output.Listen(test::Game::Frame)));
            const bool over =
                std::ranges::count(test::Sounding(), "Win") + std::ranges::count(test::Sounding(), "Fail");
            // Once begun, the count goes on by itself, since the sound of the win or the fail may
            // end before the twelve seconds are over.
            if (over || after > 0) after += test::Game::Frame;
            return after > 12;
        });
        EXPECT_GT(peak, 0.3f) << level;
        // Full scale is 1, so this leaves a margin of about 0.45 dB; the lower bound above guards
        // against passing on near silence.
        EXPECT_LT(peak, 0.95f) << level;
        if (bot == Bot::Careful) {
            EXPECT_THAT(ear.TakeNames(), Contains("Confetti").Times(1)) << level;
        }
        RecordProperty(fmt::format("peak{}", level), std::to_string(peak));
    }
}

TEST(GameSound, OnceSwitchedOffAWholeRunIsSilentAlsoAfterARelaunch) {
    test::Game game(Heard());
    // The order matters: the switch is reached through the settings, which are closed again before
    // the run.
    for (const char* button : {"Settings", "Sounds", "Close"}) game.Press(button);
    game.RunFor(1);
    // The loopback plays only as far as it is listened to: the music of the start ramps out first.
    engine::FindService<engine::AudioOutput>()->Listen(1);
    for (int launch = 0; launch < 2; ++launch) {
        // The output is looked up in each round, not kept across the Relaunch that ends it.
        auto& output = *engine::FindService<engine::AudioOutput>();
        game.HandTo(playtest::BotKind::Careful);
        float peak = 0;
        game.RunUntil([&] {
            peak = std::max(peak, Peak(output.Listen(test::Game::Frame)));
            return !playtest::Stage::Current();
        });
        // Not compared with exact zero: 1e-4 of full scale is -80 dB.
        EXPECT_LT(peak, 1e-4f) << launch;
        game.Relaunch();
    }
}

}  // namespace
}  // namespace rollcall
