/*
 * Exercises saved properties and records against a real file in a temporary data directory.
 * Properties are small objects made on the spot; they share the engine's one store, so what one
 * writes the next one reads. The tests compare three things: the value in memory, the file as a
 * later start would read it, and the log. Entries that can't be read are copied aside by the
 * store's own thread, so tests call Settle before they look at the copy or the errors.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/storage/Storage.h"
#include "framework/save/BonusLevelsSaveData.h"
#include "framework/save/ConfigPropertiesSaveData.h"
#include "framework/save/SaveProperties.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class Saves : public testing::Test {
protected:
    // Goes round the store, so tests call it before they make their first property. The stream is
    // a temporary and closes at the end of the statement, with the whole text written.
    void StartWith(const std::string& text) const { std::ofstream(world.dataDir.path() / "save.json") << text; }

    // As a later start would read it, the journal included.
    Json OnDisk(const std::string& file = "save.json") const {
        return engine::JsonStore::Read(world.dataDir.path() / file);
    }
    // The copies the save's thread was asked for are written, and named in the log.
    static void Settle() {
        engine::JsonStore& save = engine::Service<engine::Storage>().save;
        save.Flush();
        save.Report();
    }

    test::TestEngine world;
};

TEST_F(Saves, AFreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(LevelPrevPlayedIndexSaveProperty().value(), -1);
    EXPECT_TRUE(MusicEnabledSaveProperty().value());
    EXPECT_EQ(GameComplexityTunerBiasSaveProperty().value(), 1);
    EXPECT_EQ(LastRunAppVersionSaveProperty().value(), world.engine.options().version);
    // Reading a default must not store it, so four reads leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(world.dataDir.path() / "save.json"));
}

// On the store the game builds: each change is synced before it is announced, and a subscriber that reads the disk
// as a later start would finds it there. One the disk refuses is thrown before anything is announced.
TEST_F(Saves, EveryWriteIsOnDiskBeforeItIsAnnounced) {
    LevelNumSaveProperty level;
    engine::JsonStore& save = engine::Service<engine::Storage>().save;
    std::vector<std::string> order;
    // The store calls this at the steps of a write. Zero lets the step go on, and an error number
    // makes it fail, as ENOSPC does below.
    save.sabotage = [&](engine::JsonStore::WriteStep step) {
        if (step == engine::JsonStore::WriteStep::Sync) order.emplace_back("synced");
        return 0;
    };
    level.onChange.On([&] { order.push_back("announced " + std::to_string(OnDisk()["Level"].integer())); });
    level.setValue(4);
    // Setting the value it already has is still a write and is announced again, hence four entries
    // in the order and not two.
    level.setValue(4);
    EXPECT_EQ(level.value(), 4);
    EXPECT_THAT(order, ElementsAre("synced", "announced 4", "synced", "announced 4"));

    save.sabotage = [](auto) { return ENOSPC; };
    EXPECT_THROW(level.setValue(5), engine::FatalError);
    // The refused 5 is announced to nobody, and both the file and the store's memory still hold 4.
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(OnDisk()["Level"], Json(4));
    EXPECT_EQ(*save.Find("Level"), Json(4));
    save.sabotage = nullptr;
}

TEST_F(Saves, ALoadedRecordSavesItselfOnRealChanges) {
    StartWith(R"({"BonusLevels": {"_passedIndexes": [3]}, "ConfigProperties": {"_configs": {"A": 1, "B": true}}})");
    BonusLevelsSaveData bonus;
    int changes = 0;
    bonus.onChange.On([&] { ++changes; });
    // Index 3 is in the loaded list already, so nothing changes and nothing is announced.
    bonus.value().SetPassed(3);
    EXPECT_EQ(changes, 0);
    bonus.value().SetPrompted(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(OnDisk()["BonusLevels"], Json::Parse(R"({"_promptedIndexes": [3], "_passedIndexes": [3]})"));

    // The record is a temporary, yet the change is kept, because the value saves itself through
    // the store. A value may change its type, here from number to text, and its neighbour B is
    // left alone.
    ConfigPropertiesSaveData().value().SetValue("A", "text");
    EXPECT_EQ(OnDisk()["ConfigProperties"]["_configs"], Json::Parse(R"({"A": "text", "B": true})"));
    Json value;
    EXPECT_TRUE(ConfigPropertiesSaveData().value().TryGetValue("B", value) && value.boolean());
    EXPECT_FALSE(ConfigPropertiesSaveData().value().TryGetValue("C", value));
}

TEST_F(Saves, ABonusListIsWrittenOnlyOnceItHoldsAnIndex) {
    BonusLevelsSaveData().value().SetPrompted(0);
    // Zero counts as an index. The passed list is still empty and so has no key at all.
    EXPECT_EQ(OnDisk()["BonusLevels"], Json::Parse(R"({"_promptedIndexes": [0]})"));
}

// Earlier versions wrote the empty list.
TEST_F(Saves, AnEmptyBonusListInAnEarlierSaveLoadsAsItAlwaysDid) {
    StartWith(R"({"BonusLevels": {"_promptedIndexes": [0], "_passedIndexes": []}})");
    BonusLevelsSaveData earlier;
    EXPECT_TRUE(earlier.value().IsPrompted(0));
    EXPECT_FALSE(earlier.value().IsPassed(0));
    earlier.value().SetPrompted(1);
    // Unlike in a new record, a list that was empty in the file is written back as an empty list.
    EXPECT_EQ(OnDisk()["BonusLevels"], Json::Parse(R"({"_promptedIndexes": [0, 1], "_passedIndexes": []})"));
}

TEST_F(Saves, AnUnreadableRecordStartsEmptyAndIsKeptAside) {
    const std::string damaged = R"({"BonusLevels": {"_promptedIndexes": [1], "_passedIndexes": "all"}})";
    StartWith(damaged);
    BonusLevelsSaveData bonus;
    // One bad list costs the whole record: index 1 was readable, but is not taken over.
    EXPECT_FALSE(bonus.value().IsPrompted(1));
    bonus.value().SetPassed(2);
    Settle();
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("BonusLevels")));
    EXPECT_TRUE(BonusLevelsSaveData().value().IsPassed(2));
    // The copy is the whole file as it was before the write of index 2.
    EXPECT_EQ(OnDisk("save.json.damaged-1"), Json::Parse(damaged));
}

TEST_F(Saves, AnUnreadableValueIsZeroAndIsNotReadAgain) {
    StartWith(R"({"Music": "yes"})");
    MusicEnabledSaveProperty music;
    // A missing entry would read as true, the default; an unreadable one reads as false. The
    // second read must not log a second error.
    EXPECT_FALSE(music.value());
    EXPECT_FALSE(music.value());
    Settle();
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("Music")));
}

TEST_F(Saves, AnUnreadableValueIsKeptAsideEvenIfItIsWrittenUnread) {
    StartWith(R"({"Level": "twelve"})");
    // No read comes first, so the write itself has to notice the bad entry and have it copied
    // before it is replaced.
    LevelNumSaveProperty().setValue(1);
    Settle();
    // Naming the file, the entry and the copy.
    EXPECT_THAT(world.log.TakeErrors(),
                ElementsAre(testing::AllOf(HasSubstr("save.json: the entry \"Level\""),
                                           HasSubstr("kept as it was in save.json.damaged-1"))));
    EXPECT_EQ(OnDisk("save.json.damaged-1")["Level"].string(), "twelve");
    EXPECT_EQ(OnDisk()["Level"].integer(), 1);
}

}  // namespace
}  // namespace rollcall
