/*
 * Drives the SoundManager with finger presses and direct calls and checks which clips begin and
 * which are still sounding. The fixture is itself a small engine with four short clips and one
 * manager that lists them. Time passes just in RunFor, so the waits decide how far a sound has got
 * when the names are compared.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "sound/SoundTypes.h"
#include "support/engine/Ear.h"
#include "support/engine/TestEngine.h"
#include "ui/sound/SoundManager.h"

namespace rollcall {
namespace {

using testing::ElementsAre;
using Action = engine::PointerEvent::Action;

struct RegionalSound : testing::Test, test::TestEngine {
    RegionalSound() {
        // The type must be registered and the clips stored before Spawn, whose text refers to both
        // by name.
        RegisterSoundTypes(engine::Service<engine::TypeRegistry>());
        for (const char* name : {"speedUp", "constantSpeed", "speedDown", "tune"}) {
            engine::Content::Put(name, R"({"type": "AudioClip", "voices": [{"decay": 0.5}]})");
        }
        Spawn(R"({"SoundManager": {"isCanPlay": true,
                                   "_audioClipList": ["@speedUp", "@constantSpeed", "@speedDown", "@tune"]}})");
        manager = SoundManager::Instance();
    }

    void Finger(Action action, float thenWait) {
        engine::Service<engine::Input>().PushPointer({action, {10, 10}});
        RunFor(thenWait);
    }

    SoundManager* manager = nullptr;
    test::Ear ear;
};

TEST_F(RegionalSound, RevsUpHoldsAndRevsDownWithTheFinger) {
    // Released after 0.3 seconds, the finger is up before the steady sound begins; held for 3
    // seconds below, it gets that far.
    Finger(Action::Down, 0.3f);
    Finger(Action::Up, 2);
    EXPECT_THAT(ear.TakeNames(), ElementsAre("speedUp", "speedDown"));

    Finger(Action::Down, 3);
    EXPECT_THAT(test::Sounding(), ElementsAre("constantSpeed"));
    Finger(Action::Up, 0.1f);
    EXPECT_THAT(ear.TakeNames(), ElementsAre("speedUp", "constantSpeed", "speedDown"));
    EXPECT_THAT(test::Sounding(), ElementsAre("speedDown"));
}

TEST_F(RegionalSound, OnlyTheMusicOutlastsTheSwitchAndItIsNotRestarted) {
    EXPECT_EQ(&manager->scene(), &engine::Scenes::app());
    // The result tells whether the music was already playing: false on this first call, true on
    // the repeated one below, which starts nothing.
    EXPECT_FALSE(manager->PlayBgmSound("tune", true));
    manager->PlayAudioSound("speedUp", true);
    manager->PlayTriggerSound("speedDown", true);
    RunFor(1);
    EXPECT_THAT(ear.TakeNames(), ElementsAre("tune", "speedUp", "speedDown"));

    manager->isCanPlay = false;
    Finger(Action::Down, 1);
    EXPECT_TRUE(manager->PlayBgmSound("tune", true));
    EXPECT_THAT(ear.TakeNames(), ElementsAre());
    EXPECT_THAT(test::Sounding(), ElementsAre("tune"));
}

TEST_F(RegionalSound, APropOrATriggerThatIsPlayingIsNotInterrupted) {
    manager->isPlayingProps = true;
    // The first round starts both sounds. The second follows with no time in between, so both are
    // refused.
    for (const bool plays : {true, false}) {
        EXPECT_EQ(manager->PlayAudioSound("tune", false), plays);
        EXPECT_EQ(manager->PlayTriggerSound("speedUp"), plays);
    }
    RunFor(1);
    EXPECT_TRUE(manager->PlayTriggerSound("speedUp"));
    // True here means that nothing was in the way, not that a sound began: the unknown clip leaves
    // no name in the list below.
    EXPECT_TRUE(manager->PlayAudioSound("no such clip", false));
    EXPECT_THAT(ear.TakeNames(), ElementsAre("tune", "speedUp", "speedUp"));
}

TEST_F(RegionalSound, AManagerWithoutClipsComplains) {
    Spawn(R"({"SoundManager": {}})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("没有找到对应的音效，请检查AudioClipList内是否有音效"));
}

}  // namespace
}  // namespace rollcall
