/*
 * Plays one sound asset through an audio source and listens to what comes out. The fixture loads
 * the asset, injects the source through the root container and keeps an ear that collects
 * playbacks. Tests then count what is sounding at the moment or what the ear has gathered since it
 * was last emptied, so each Take also sets the starting point for the next count.
 */
#include "engine/assets/Content.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "support/engine/Ear.h"
#include "tools/ToolsFixture.h"
#include "tools/audio/Sound.h"
#include "tools/audio/TweenUtilExtensions.h"

namespace rollcall {
namespace {

using testing::SizeIs;

// The members below are initialised before the constructor's body but after the base class, so the
// source is spawned once the tools' types are registered and is ready to be bound.
struct SoundAsset : ToolsFixture {
    SoundAsset() {
        engine::Content::Put("Ping", R"({"type": "Sound", "clip": {"voices": [{"decay": 2}]},
                                         "volumeMin": 0.2, "volumeMax": 0.4, "pitchMin": 1.1, "pitchMax": 1.2})");
        sound = &engine::Content::Load<Sound>("Ping");
        engine::Container::Root().BindInstance(&source);
        engine::Container::Root().Inject(*sound);
        world.RunFor(1);
    }

    engine::AudioSource& source = Spawn<engine::AudioSource>(R"({"AudioSource": {}})");
    Sound* sound = nullptr;
    test::Ear ear;
};

TEST_F(SoundAsset, LayersOnAnInjectedSourceAndRestartsItsOwn) {
    sound->Play();
    sound->Play();
    // On the injected source a second Play adds a voice to the first.
    EXPECT_THAT(test::Sounding(), SizeIs(2));
    for (const engine::Playback& heard : ear.Take()) {
        // The tolerances cover the asset's random ranges: 0.2 to 0.4 for volume and 1.1 to 1.2 for
        // pitch.
        EXPECT_NEAR(heard.volume, 0.3f, 0.1f);
        EXPECT_NEAR(heard.pitch, 1.15f, 0.05f);
    }

    source.Stop();
    // On a source set directly, the second Play replaces the first, leaving one voice.
    sound->setSource(&source);
    sound->Play();
    sound->Play();
    EXPECT_THAT(test::Sounding(), SizeIs(1));

    engine::Destroy(&source.object());
    world.Step();
    // Playing after the source is destroyed must be silent and must not crash.
    sound->Play();
    EXPECT_THAT(test::Sounding(), SizeIs(0));
}

TEST_F(SoundAsset, KeepsItsDistanceAndObeysGlobalOff) {
    sound->delayBetweenPlays = 0.5f;
    sound->Play();
    world.RunFor(0.4f);
    sound->Play();
    EXPECT_THAT(ear.Take(), SizeIs(1));
    // At 0.6 s the sound is allowed again. The attempt refused at 0.4 s did not restart the wait,
    // or this one would come only 0.2 s after it.
    world.RunFor(0.2f);
    sound->Play();
    EXPECT_THAT(ear.Take(), SizeIs(1));

    sound->globalOff = true;
    // Waits out the delay between plays, so that globalOff alone can be what silences the next
    // Play.
    world.RunFor(1);
    sound->Play();
    EXPECT_THAT(ear.Take(), SizeIs(0));
    EXPECT_THAT(world.log.infos, testing::Contains("Warning! You are trying to play sound with globalOff."));
    // This call does not consult globalOff, and the ear has its playback before any time is run.
    sound->PlayDelayed(0.1f);
    EXPECT_THAT(ear.Take(), SizeIs(1));
}

TEST_F(SoundAsset, ASeriesIgnoresTheTimeScale) {
    engine::Time::setTimeScale(0);
    sound->Play(3, 0.2f);
    // Plays fall at 0, 0.2 and 0.4 s, so two are heard by 0.3 s and the last one later, though
    // scaled time stands still.
    world.RunFor(0.3f);
    EXPECT_THAT(ear.Take(), SizeIs(2));
    world.RunFor(1);
    EXPECT_THAT(ear.Take(), SizeIs(1));
}

TEST_F(SoundAsset, AVolumeTweenStartsFromWhereTheSourceIs) {
    source.setVolume(0.5f);
    TweenUtilExtensions::DOVolume(source, 0.1f, 1);
    world.RunFor(0.5f);
    // The tween slows toward its end: halfway through its time it has covered three quarters of
    // the way from 0.5 to 0.1, which is 0.2. A steady one would be at 0.3.
    EXPECT_NEAR(source.volume(), 0.2f, 0.02f);
}

}  // namespace
}  // namespace rollcall
