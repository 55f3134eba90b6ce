#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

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
// set aside and replaced: the game stops, and leaves it for the player to look at. A journal is read as the file is.
TEST_F(StorageTest, ASaveThatIsThereButCannotBeReadEndsTheGameWithOneLineAndIsLeftAsItIs) {
    for (const char* suffix : {"", ".journal", ".journal.folding"}) {
        const fs::path place = With(suffix);
        for (const test::Stray stray : test::Strays) {
            SCOPED_TRACE(std::string(test::Name(stray)) + " at save.json" + suffix);
            Overwrite(file, R"({"Level": 1})");
            test::Place(stray, place, outside);
            const fs::file_status before = fs::symlink_status(place);
            test::WithoutWaitingOn(place, [&] {
                EXPECT_THAT([&] { JsonStore store(file); },
                            testing::ThrowsMessage<FatalError>(
                                testing::AllOf(testing::StartsWith("Cannot read " + place.string() + ": it is a"),
                                               testing::Not(HasSubstr("\n")))));
            });
            EXPECT_EQ(fs::symlink_status(place).type(), before.type());
            EXPECT_FALSE(fs::exists(fs::symlink_status(With(".damaged-1"))));
            EXPECT_FALSE(fs::exists(With(".writing")));
            fs::remove_all(place);
        }
        Overwrite(file, "{}");
        fs::remove(place);
        fs::create_symlink("/dev/zero", place);
        EXPECT_THAT([&] { JsonStore store(file); }, testing::ThrowsMessage<FatalError>(HasSubstr("symbolic link")));

        // Sparse, so that it takes no room.
        fs::remove(place);
        std::ofstream(place) << "{}";
        fs::resize_file(place, JsonStore::LargestSave + 1);
        EXPECT_THAT([&] { JsonStore store(file); }, testing::ThrowsMessage<FatalError>(HasSubstr("larger than 64 MB")));
        EXPECT_EQ(fs::file_size(place), JsonStore::LargestSave + 1);
        fs::remove(place);
    }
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
                if (stray == test::Stray::FullFolder && std::string_view(suffix) == ".writing") {
                    // The change stands in the journal, which cannot be folded into the file.
                    JsonStore(file).Set("Level", 2);
                    EXPECT_THAT(log.TakeErrors(),
                                ElementsAre(HasSubstr(file.string() + ": save.json.writing is a folder in the way")));
                    EXPECT_EQ(JsonStore::Read(file)["Level"], Json(2));
                    EXPECT_THAT([&] { JsonStore store(file); },
                                testing::ThrowsMessage<FatalError>(HasSubstr("is a folder in the way")));
                    fs::remove(With(".journal"));
                    return;
                }
                {
                    JsonStore store(file);
                    store.Set("Level", 2);
                    store.CreateBackup();
                    store.Set("Level", 3);
                }
                // The damaged file is set aside and the copy from before its last fold takes over, or without
                // it the backup.
                Overwrite(file, "{");
                const bool previous = stray != test::Stray::FullFolder || std::string_view(suffix) != ".previous";
                EXPECT_EQ(*JsonStore(file).Find("Level"), Json(previous ? 1 : 2)) << test::Name(stray) << suffix;
                EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
            });
            // The link's target alone is there, as it was.
            EXPECT_LE(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
            if (fs::exists(outside)) {
                EXPECT_EQ(TextOf(outside), "outside");
            }
        }
    }
    // A file elsewhere that is one with the journal is read as a journal, and never written through.
    for (const char* text : {"outside", "[\"Level\", 3]\n"}) {
        SCOPED_TRACE(text);
        Overwrite(file, R"({"Level": 1})");
        Overwrite(outside, text);
        fs::create_hard_link(outside, With(".journal"));
        JsonStore(file).Set("Level", 2);
        EXPECT_EQ(TextOf(outside), text);
        EXPECT_EQ(*JsonStore(file).Find("Level"), Json(2));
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
        // Folded on the store's thread a few times on the way.
        store.foldPast = 500;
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

// Each change is one line added to the journal and synced before it returns, which another reader of the disk then
// finds; the first line of a journal syncs the folder that names it too.
TEST_F(StorageTest, EveryChangeIsASyncedLineOfTheJournalBeforeItReturns) {
    Overwrite(file, R"({"Level": 1, "FromALaterVersion": [true]})");
    JsonStore store(file);
    std::vector<WriteStep> steps;
    store.sabotage = [&](WriteStep step) {
        steps.push_back(step);
        return 0;
    };
    store.Set("Level", 2);
    EXPECT_THAT(steps, ElementsAre(WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::SyncFolder));
    EXPECT_EQ(JsonStore::Read(file)["Level"], Json(2));
    steps.clear();
    store.Set("Level", 2);
    store.Set("Coins", Json::Object({{"_count", 5}}));
    store.Remove("Level");
    store.Remove("Absent");
    EXPECT_THAT(steps, ElementsAre(WriteStep::Write, WriteStep::Sync, WriteStep::Write, WriteStep::Sync,
                                   WriteStep::Write, WriteStep::Sync));
    const Json onDisk = JsonStore::Read(file);
    EXPECT_EQ(onDisk.Find("Level"), nullptr);
    EXPECT_EQ(onDisk["Coins"]["_count"], Json(5));
    EXPECT_EQ(TextOf(file), R"({"Level": 1, "FromALaterVersion": [true]})");
    store.sabotage = nullptr;
}

// A change the disk refuses at any step is thrown, and neither the store nor what a later start reads has it; what
// was written of its line is taken back, so that the next change is read whole.
TEST_F(StorageTest, AChangeTheDiskRefusesIsThrownAndLeavesTheStoreAndTheDiskAsTheyWere) {
    struct Case {
        WriteStep failing;
        bool journalThere;
    };
    for (const Case refused :
         {Case{WriteStep::Open, false}, Case{WriteStep::Write, false}, Case{WriteStep::Write, true},
          Case{WriteStep::Sync, false}, Case{WriteStep::Sync, true}, Case{WriteStep::SyncFolder, false}}) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(refused.failing) << ", journal there "
                                        << refused.journalThere);
        Overwrite(file, R"({"Level": 1})");
        {
            JsonStore store(file);
            if (refused.journalThere) store.Set("Coins", 4);
            store.sabotage = [&](WriteStep step) { return step == refused.failing ? ENOSPC : 0; };
            EXPECT_THAT([&] { store.Set("Level", 2); },
                        testing::ThrowsMessage<FatalError>(
                            testing::AllOf(HasSubstr("save.json.journal"), HasSubstr("No space left"))));
            EXPECT_EQ(*store.Find("Level"), Json(1));
            EXPECT_EQ(JsonStore::Read(file)["Level"], Json(1));
            store.sabotage = nullptr;
            store.Set("Coins", 5);
            EXPECT_EQ(JsonStore::Read(file), Json::Parse(R"({"Level": 1, "Coins": 5})"));
        }
        EXPECT_EQ(Json::Parse(TextOf(file)), Json::Parse(R"({"Level": 1, "Coins": 5})"));
        EXPECT_FALSE(fs::exists(With(".journal")));
    }
}

// A fold the disk refuses at any step leaves the file whole and the changes in the journal, for the next start. On
// the store's thread the refusal is thrown in the next frame, and the changes go on into the journal.
TEST_F(StorageTest, AFoldTheDiskRefusesLeavesTheFileWholeAndTheChangesInTheJournal) {
    for (const bool behind : {false, true}) {
        for (const WriteStep failing :
             {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(failing) << ", behind " << behind);
            Overwrite(file, R"({"Level": 1, "FromALaterVersion": [true]})");
            {
                JsonStore store(file);
                if (behind) store.foldPast = 1;
                store.Set("Level", 2);
                store.sabotage = [&](WriteStep step) { return step == failing ? ENOSPC : 0; };
                if (behind) {
                    // Only the fold's steps fail: those of the fresh journal are passed over.
                    store.sabotage = [&, thread = std::this_thread::get_id()](WriteStep step) {
                        return step == failing && std::this_thread::get_id() != thread ? ENOSPC : 0;
                    };
                    store.Set("Coins", 5);
                    store.Flush();
                    EXPECT_THAT([&] { store.Report(); },
                                testing::ThrowsMessage<FatalError>(HasSubstr("No space left")));
                    store.Set("Level", 3);
                    store.sabotage = [&](WriteStep step) { return step == failing ? ENOSPC : 0; };
                }
            }
            // Once a refusal has been heard, the app is ending with it already.
            if (behind) {
                EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
            } else {
                EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("No space left"),
                                                                         HasSubstr("kept in save.json.journal"))));
            }
            const Json whole = Json::Parse(TextOf(file));
            EXPECT_EQ(whole["Level"], Json(failing == WriteStep::SyncFolder ? (behind ? 3 : 2) : 1));
            EXPECT_NE(whole.Find("FromALaterVersion"), nullptr);
            EXPECT_FALSE(fs::exists(With(".writing")));

            const JsonStore reopened(file);
            EXPECT_EQ(*reopened.Find("Level"), Json(behind ? 3 : 2));
            EXPECT_NE(reopened.Find("FromALaterVersion"), nullptr);
        }
    }
}

// What a run that is killed, or a disk that stops mid-line, leaves: the next start folds it into the file, which then
// holds everything on its own, as readable as ever.
TEST_F(StorageTest, AJournalLeftBehindIsFoldedIntoTheFileAtTheNextStart) {
    struct Case {
        const char* name;
        std::string folding, journal;
        const char* expected;
        const char* damaged;  // the journal that is set aside, if any
    };
    for (const Case& left : std::vector<Case>{
             {"whole lines", "", "[\"Level\", 2]\n[\"Coins\", {\"_count\": 5}]\n[\"Gone\"]\n",
              R"({"Level": 2, "Coins": {"_count": 5}})", nullptr},
             {"a torn last line", "", "[\"Level\", 2]\n[\"Level\", 3", R"({"Level": 2, "Gone": true})", nullptr},
             {"a fold under way", "[\"Level\", 2]\n[\"Coins\", 1]\n", "[\"Level\", 3]\n",
              R"({"Level": 3, "Gone": true, "Coins": 1})", nullptr},
             {"an empty journal", "", "", R"({"Level": 1, "Gone": true})", nullptr},
             {"a damaged line", "", "[\"Level\", 2]\n{\"Level\": 3}\n[\"Coins\", 1]\n", R"({"Level": 2, "Gone": true})",
              ".journal"},
             {"a damaged fold", "[\"Level\", 2]\n[3]\n", "[\"Coins\", 1]\n", R"({"Level": 2, "Gone": true})",
              ".journal.folding"},
         }) {
        SCOPED_TRACE(left.name);
        for (const char* kept : {".previous", ".backup-1", ".journal", ".journal.folding", ".journal.damaged-1",
                                 ".journal.folding.damaged-1"}) {
            fs::remove(With(kept));
        }
        Overwrite(file, R"({"Level": 1, "Gone": true})");
        if (!left.folding.empty()) Overwrite(With(".journal.folding"), left.folding);
        Overwrite(With(".journal"), left.journal);
        const Json expected = Json::Parse(left.expected);
        EXPECT_EQ(JsonStore::Read(file), expected);
        {
            JsonStore store(file);
            EXPECT_EQ(*store.Find("Level"), expected["Level"]);
            // The store's thread starts from the entries as they stand, not as the file was read.
            store.CreateBackup();
        }
        EXPECT_EQ(Json::Parse(TextOf(With(".backup-1"))), expected);
        EXPECT_EQ(Json::Parse(TextOf(file)), expected);
        EXPECT_FALSE(fs::exists(With(".journal")));
        EXPECT_FALSE(fs::exists(With(".journal.folding")));
        EXPECT_EQ(Json::Parse(TextOf(With(".previous"))), Json::Parse(R"({"Level": 1, "Gone": true})"));
        if (left.damaged) {
            EXPECT_THAT(log.TakeErrors(),
                        ElementsAre(testing::AllOf(HasSubstr(std::string("save.json") + left.damaged + " is damaged"),
                                                   HasSubstr(".damaged-1"), testing::Not(HasSubstr("\n")))));
            EXPECT_EQ(TextOf(With(left.damaged) += ".damaged-1"),
                      std::string_view(left.damaged) == ".journal" ? left.journal : left.folding);
        }
    }
}

TEST_F(StorageTest, AChangeIsOnDiskWhenTheRunIsKilledTheMomentItReturns) {
    Overwrite(file, R"({"Level": 1})");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JsonStore store(file);
        store.Set("Level", 2);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(*JsonStore(file).Find("Level"), Json(2));
}

// A backup and a copy set aside are written on the store's thread, so that no frame waits for them, and each holds
// the entries as they stood when it was asked for, whatever changed since.
TEST_F(StorageTest, ACopyIsWrittenOffTheFrameWithTheEntriesAsTheyStoodWhenItWasAskedFor) {
    Overwrite(file, R"({"Level": 1})");
    std::vector<fs::path> kept;
    const auto keep = [&](const fs::path& copy) { kept.push_back(copy); };
    std::mutex heard;
    std::vector<std::thread::id> renamedOn;
    {
        JsonStore store(file);
        // Only a whole file is renamed into place, a journal never.
        store.sabotage = [&](WriteStep step) {
            const std::scoped_lock lock(heard);
            if (step == WriteStep::Rename) renamedOn.push_back(std::this_thread::get_id());
            return 0;
        };
        store.CreateBackup();
        store.Set("Level", 2);
        store.KeepAside(keep);
        store.Set("Level", 3);
        store.KeepAside(keep);
        EXPECT_THAT(kept, testing::IsEmpty());
        store.Flush();
        store.Report();
        EXPECT_THAT(kept, ElementsAre(With(".damaged-1"), With(".damaged-2")));
        // Nothing changed since the last copy, which is enough.
        store.KeepAside(keep);
        store.Flush();
        store.Report();
        EXPECT_EQ(kept.back(), With(".damaged-2"));
        store.sabotage = nullptr;
    }
    EXPECT_EQ(renamedOn.size(), 3u);
    EXPECT_EQ(std::ranges::count(renamedOn, std::this_thread::get_id()), 0);
    EXPECT_EQ(*JsonStore(file).Find("Level"), Json(3));
    EXPECT_EQ(Json::Parse(TextOf(With(".backup-1"))), Json::Parse(R"({"Level": 1})"));
    EXPECT_EQ(Json::Parse(TextOf(With(".damaged-1"))), Json::Parse(R"({"Level": 2})"));
    EXPECT_EQ(Json::Parse(TextOf(With(".damaged-2"))), Json::Parse(R"({"Level": 3})"));
    EXPECT_FALSE(fs::exists(With(".damaged-3")));

    // A copy the disk refuses is thrown in the next frame, or logged as the store ends if no frame came.
    for (const bool heard : {true, false}) {
        {
            JsonStore store(file);
            store.sabotage = [](WriteStep step) { return step == WriteStep::Rename ? ENOSPC : 0; };
            store.CreateBackup();
            store.Flush();
            if (heard) {
                EXPECT_THAT([&] { store.Report(); }, testing::ThrowsMessage<FatalError>(HasSubstr("No space left")));
            }
            store.sabotage = nullptr;
        }
        EXPECT_EQ(log.TakeErrors().size(), heard ? 0u : 1u);
        EXPECT_FALSE(fs::exists(With(".backup-2")));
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
    Service<Storage>().preferences.Flush();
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
        Service<Storage>().preferences.Flush();
        Service<Storage>().preferences.Report();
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
