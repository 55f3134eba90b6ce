#include <fstream>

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
