#include <fstream>
#include <future>

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/storage/Storage.h"
#include "support/engine/Strays.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using WriteStep = JsonStore::WriteStep;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public testing::Test, protected test::TestEngine {
protected:
    static void Overwrite(const fs::path& path, const std::string& text) {
        fs::remove(path);
        std::ofstream(path) << text;
    }
    static std::string TextOf(const fs::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    fs::path With(const char* suffix) const { return fs::path(file) += suffix; }

    fs::path file = dataDir.path() / "save.json";
    test::TempDir elsewhere;
    fs::path outside = elsewhere.path() / "outside";
};

// What is there and cannot be read (or is no plain file, or has no end) must not be taken for a first start, nor be
// set aside and replaced: the game stops, and leaves it for the player to look at.
TEST_F(StorageTest, ASaveThatIsThereButCannotBeReadEndsTheGameWithOneLineAndIsLeftAsItIs) {
    for (const test::Stray stray : test::Strays) {
        SCOPED_TRACE(test::Name(stray));
        test::Place(stray, file, outside);
        const fs::file_status before = fs::symlink_status(file);
        test::WithoutWaitingOn(file, [&] {
            EXPECT_THAT(
                [&] { JsonStore store(file); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(
                    testing::StartsWith("Cannot read " + file.string() + ": it is a"), testing::Not(HasSubstr("\n")))));
        });
        EXPECT_EQ(fs::symlink_status(file).type(), before.type());
        EXPECT_FALSE(fs::exists(fs::symlink_status(With(".damaged-1"))));
        EXPECT_FALSE(fs::exists(With(".writing")));
    }
    fs::remove_all(file);
    fs::create_symlink("/dev/zero", file);
    EXPECT_THAT([&] { JsonStore store(file); }, testing::ThrowsMessage<FatalError>(HasSubstr("symbolic link")));

    // Sparse, so that it takes no room.
    fs::remove(file);
    std::ofstream(file) << "{}";
    fs::resize_file(file, JsonStore::LargestSave + 1);
    EXPECT_THAT([&] { JsonStore store(file); }, testing::ThrowsMessage<FatalError>(HasSubstr("larger than 64 MB")));
    EXPECT_EQ(fs::file_size(file), JsonStore::LargestSave + 1);
}

TEST_F(StorageTest, WhateverStandsWhereTheStoreWritesIsReplacedAndNothingElsewhereChanges) {
    for (const test::Stray stray : test::Strays) {
        for (const char* suffix : {".writing", ".previous", ".backup-1", ".damaged-1"}) {
            SCOPED_TRACE(std::string(test::Name(stray)) + " at " + suffix);
            for (const char* kept :
                 {"", ".writing", ".previous", ".backup-1", ".backup-2", ".damaged-1", ".damaged-2"}) {
                fs::remove_all(With(kept));
            }
            Overwrite(file, R"({"Level": 1})");
            test::Place(stray, With(suffix), outside);
            test::WithoutWaitingOn(With(suffix), [&] {
                JsonStore store(file);
                if (stray == test::Stray::FullFolder && std::string_view(suffix) == ".writing") {
                    EXPECT_THAT([&] { store.Set("Level", 2); },
                                testing::ThrowsMessage<FatalError>(
                                    HasSubstr(file.string() + ": save.json.writing is a folder in the way")));
                    return;
                }
                store.Set("Level", 2);
                store.CreateBackup();
                store.Set("Level", 3);
                // The damaged file is set aside and the copy from before its last change takes over.
                Overwrite(file, "{");
                EXPECT_EQ(*JsonStore(file).Find("Level"), Json(2));
                EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
            });
            // The link's target alone is there, as it was.
            EXPECT_LE(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
            if (fs::exists(outside)) {
                EXPECT_EQ(TextOf(outside), "outside");
            }
        }
    }
}

TEST_F(StorageTest, ASaveOfManyKeysRoundTripsWithTheKeysItDoesNotKnow) {
    constexpr int Keys = 200000;
    {
        std::ofstream stream(file);
        stream << "{";
        for (int i = 0; i < Keys; ++i) stream << (i ? "," : "") << "\"FromALaterVersion" << i << "\": [" << i << "]";
        stream << "}";
    }
    {
        JsonStore store(file);
        store.WriteBehind();
        for (int level = 0; level < 100; ++level) store.Set("Level", level);
        store.Set("FromALaterVersion7", "changed");
        store.Remove("FromALaterVersion8");
    }
    const JsonStore reopened(file);
    EXPECT_EQ(*reopened.Find("Level"), Json(99));
    EXPECT_EQ(*reopened.Find("FromALaterVersion7"), Json("changed"));
    EXPECT_EQ(reopened.Find("FromALaterVersion8"), nullptr);
    for (const int i : {0, 9, Keys / 2, Keys - 1}) {
        EXPECT_EQ(*reopened.Find("FromALaterVersion" + std::to_string(i)), Json::Array({i})) << i;
    }
}

TEST_F(StorageTest, AFailureAtAnyStepOfAWriteIsFatalAndLeavesAWholeFile) {
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
        Overwrite(file, R"({"Level": 1, "FromALaterVersion": [true]})");
        JsonStore store(file);
        store.sabotage = [&](WriteStep step) { return step == failing ? ENOSPC : 0; };
        EXPECT_THAT([&] { store.Set("Level", 2); }, testing::ThrowsMessage<FatalError>(HasSubstr("No space left")));
        EXPECT_EQ(*store.Find("Level"), Json(1));

        const JsonStore reopened(file);
        EXPECT_EQ(*reopened.Find("Level"), Json(failing == WriteStep::SyncFolder ? 2 : 1));
        EXPECT_NE(reopened.Find("FromALaterVersion"), nullptr);
    }
}

TEST_F(StorageTest, WritingBehindTheChangesInFlightAndWaitingAreOnDiskOnceTheStoreEnds) {
    std::promise<void> inFlight, goOn;
    std::vector<WriteStep> steps;
    {
        JsonStore store(file);
        store.WriteBehind();
        // The first write holds on at its sync, so the next changes are made while it is under way.
        store.sabotage = [&, held = false](WriteStep step) mutable {
            steps.push_back(step);
            if (step == WriteStep::Sync && !std::exchange(held, true)) {
                inFlight.set_value();
                goOn.get_future().wait();
            }
            return 0;
        };
        store.Set("Level", 2);
        inFlight.get_future().wait();
        store.Set("Level", 3);
        store.Set("Coins", 5);
        EXPECT_EQ(*store.Find("Level"), Json(3));
        goOn.set_value();
    }
    const JsonStore reopened(file);
    EXPECT_EQ(*reopened.Find("Level"), Json(3));
    EXPECT_EQ(*reopened.Find("Coins"), Json(5));
    EXPECT_FALSE(fs::exists(With(".writing")));
    // The two changes that waited went to disk as one.
    EXPECT_EQ(std::ranges::count(steps, WriteStep::Open), 2);
}

TEST_F(StorageTest, WritingBehindARefusedChangeIsThrownLaterAndLeavesTheFileWhole) {
    for (const bool heard : {true, false}) {
        Overwrite(file, R"({"Level": 1})");
        {
            JsonStore store(file);
            store.WriteBehind();
            store.sabotage = [](WriteStep step) { return step == WriteStep::Rename ? ENOSPC : 0; };
            store.Set("Level", 2);
            store.Flush();
            if (heard) {
                EXPECT_THAT([&] { store.ThrowIfRefused(); },
                            testing::ThrowsMessage<FatalError>(HasSubstr("No space left")));
                EXPECT_THROW(store.Set("Level", 3), FatalError);
            }
        }
        // Unheard, the refusal is logged as the store ends.
        EXPECT_EQ(log.TakeErrors().size(), heard ? 0u : 1u);
        EXPECT_EQ(*JsonStore(file).Find("Level"), Json(1));
    }
}

TEST_F(StorageTest, ADamagedFileIsKeptAndTheNewestGoodCopyTakesOver) {
    int damaged = 0;
    for (const std::string& text :
         {std::string(R"({"Level": 3, "So)"), std::string(), std::string("[1]"), std::string(9999, '[')}) {
        JsonStore(file).Set("Level", 7);
        JsonStore(file).Set("Sounds", false);
        Overwrite(file, text);
        EXPECT_EQ(*JsonStore(file).Find("Level"), Json(7));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
        EXPECT_EQ(TextOf(With(".damaged-") += std::to_string(++damaged)), text);
    }
}

// The store's thread reads its own entries from the file's text, which no longer holds them once they have changed:
// a change before writing behind, or a damaged file that a good copy replaced.
TEST_F(StorageTest, WritingBehindStartsFromTheEntriesAsTheyStandNotAsTheFileWasRead) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        Overwrite(file, R"({"Level": 1, "FromALaterVersion": [true]})");
        if (damaged) {
            // The copy as it was before this change takes over.
            JsonStore(file).Set("Level", 3);
            Overwrite(file, "{");
        }
        {
            JsonStore store(file);
            if (!damaged) store.Set("Level", 2);
            store.WriteBehind();
            store.Set("Coins", 5);
        }
        const JsonStore reopened(file);
        EXPECT_EQ(*reopened.Find("Level"), Json(damaged ? 1 : 2));
        EXPECT_EQ(*reopened.Find("Coins"), Json(5));
        EXPECT_NE(reopened.Find("FromALaterVersion"), nullptr);
        log.TakeErrors();
    }
}

TEST_F(StorageTest, WithoutAPreviousFileABackupTakesOverAndWithoutThatAFreshOne) {
    JsonStore(file).Set("Level", 4);
    JsonStore(file).CreateBackup();
    JsonStore(file).Set("Level", 5);
    JsonStore(file).CreateBackup();
    for (const char* suffix : {"", ".previous", ".backup-2"}) Overwrite(With(suffix), "?");
    EXPECT_EQ(*JsonStore(file).Find("Level"), Json(4));

    for (const char* suffix : {"", ".backup-1"}) Overwrite(With(suffix), "?");
    EXPECT_EQ(JsonStore(file).Find("Level"), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(StorageTest, ASecondInstanceIsRefusedAndPreferencesOfTheWrongTypeReadAsTheDefault) {
    Overwrite(dataDir.path() / "prefs.json", R"({"Count": "many"})");
    EXPECT_EQ(Preferences::GetInt("Count", 3), 3);
    Preferences::SetFloat("Count", 2.5f);
    EXPECT_EQ(Preferences::GetFloat("Count"), 2.5f);
    EXPECT_THAT(TextOf(dataDir.path() / "prefs.json.damaged-1"), HasSubstr("many"));
    EXPECT_THAT([] { Storage second; }, testing::ThrowsMessage<FatalError>(HasSubstr("already running")));
}

TEST(Preferences, OneOfTheWrongTypeIsNamedOnceAndTheDefaultStandsFromThenOn) {
    test::LogRecorder log;
    const test::TempDir dataDir;
    const fs::path preferences = dataDir.path() / "prefs.json";
    std::ofstream(preferences) << R"({"Count": "many", "Volume": 0.5})";
    for (const int start : {1, 2}) {
        const Engine engine({.dataDir = dataDir.path()});
        EXPECT_EQ(Preferences::GetInt("Count", 3), 3);
        EXPECT_EQ(Preferences::GetInt("Count", 3), 3);
        EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
        if (start == 1) {
            EXPECT_THAT(log.warnings,
                        ElementsAre(testing::AllOf(HasSubstr(preferences.string()), HasSubstr("\"Count\""),
                                                   HasSubstr("prefs.json.damaged-1"))));
        } else {
            EXPECT_THAT(log.warnings, testing::IsEmpty());
        }
        log.warnings.clear();
    }
    std::ifstream aside(dataDir.path() / "prefs.json.damaged-1");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(aside), {}), HasSubstr("many"));
    EXPECT_FALSE(fs::exists(dataDir.path() / "prefs.json.damaged-2"));
}

}  // namespace
}  // namespace engine
