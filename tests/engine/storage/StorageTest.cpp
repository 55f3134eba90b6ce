#include <fstream>
#include <future>

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/storage/Storage.h"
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
};

TEST_F(StorageTest, AFailureAtAnyStepOfAWriteIsFatalAndLeavesAWholeFile) {
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
        Overwrite(file, R"({"Level": 1, "FromALaterVersion": [true]})");
        JsonStore store(file);
        store.sabotage = [&](WriteStep step) { return step == failing ? ENOSPC : 0; };
        EXPECT_THAT([&] { store.Set("Level", 2); }, testing::ThrowsMessage<FatalError>(HasSubstr("No space left")));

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

}  // namespace
}  // namespace engine
