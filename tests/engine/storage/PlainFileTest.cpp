/*
 * Checks the calls that read, create and append to plain files against a real temporary folder,
 * where a link, pipe, folder, shared file or oversized file may stand at the path. Reads report
 * trouble by throwing FatalError, while the writing calls return an errno value and hand back a
 * descriptor that the tests write to directly. After each write the tests look at both the path
 * itself and a second folder, since a write that followed a link would show only there.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/storage/PlainFile.h"
#include "support/engine/Strays.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::Stray;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Follows links, and gives an empty string for a file that cannot be opened, so an empty result
// alone does not prove that the file exists.
std::string TextOf(const fs::path& path) {
    std::ifstream stream(path);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class PlainFileTest : public testing::Test {
protected:
    // Two separate folders, so that what a link points at lies outside the one being written to.
    // They are declared before the paths because the paths are initialized from them.
    test::TempDir folder, elsewhere;
    fs::path place = folder.path() / "file";
    fs::path outside = elsewhere.path() / "outside";
};

TEST_F(PlainFileTest, ReadingRefusesAllButAPlainFileWithOneLineNamingIt) {
    struct Refusal {
        Stray stray;
        const char* why;
    };
    const Refusal refusals[] = {{Stray::LinkOutside, "symbolic link"},
                                {Stray::DanglingLink, "symbolic link"},
                                {Stray::LinkLoop, "symbolic link"},
                                {Stray::Pipe, "named pipe"},
                                {Stray::Folder, "folder"},
                                {Stray::FullFolder, "folder"}};
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(test::Name(refusal.stray));
        test::Place(refusal.stray, place, outside);
        // Opening a pipe normally blocks until something opens its other end, so a reader that
        // opened first and checked later could hang here.
        test::WithoutWaitingOn(place, [&] {
            EXPECT_THAT(
                [&] { ReadPlainFile(place, 100); },
                ThrowsMessage<FatalError>(testing::AllOf(HasSubstr(place.string() + ": it is a "),
                                                         HasSubstr(refusal.why), testing::Not(HasSubstr("\n")))));
            // A dangling link counts as something there: it must throw, not read as nothing.
            EXPECT_THROW(ReadPlainFileIfThere(place, 100), FatalError);
        });
    }
    // This device never ends, so reading up to its end would never finish.
    EXPECT_THAT([] { ReadPlainFile("/dev/zero", 100); }, ThrowsMessage<FatalError>(HasSubstr("a device")));
}

TEST_F(PlainFileTest, AFileOverTheBoundIsRefusedBeforeItIsRead) {
    // Sparse: a gigabyte that takes no room.
    std::ofstream(place) << "{}";
    fs::resize_file(place, size_t{1} << 30);
    EXPECT_THAT([&] { ReadPlainFile(place, size_t{64} << 20); },
                ThrowsMessage<FatalError>(HasSubstr(place.string() + ": it is larger than 64 MB")));

    // The bound is inclusive: 100 bytes under a bound of 100 are read whole, 101 are refused. An
    // empty file reads as an empty string.
    for (const size_t bytes : {0, 1, 99, 100, 101, 5000}) {
        std::ofstream(place, std::ios::trunc) << std::string(bytes, 'x');
        if (bytes <= 100) {
            EXPECT_EQ(ReadPlainFile(place, 100), std::string(bytes, 'x'));
        } else {
            EXPECT_THAT([&] { ReadPlainFile(place, 100); },
                        ThrowsMessage<FatalError>(HasSubstr("larger than 100 bytes")));
        }
    }
}

TEST_F(PlainFileTest, OnlyAFileThatIsNotThereAtAllReadsAsNothing) {
    EXPECT_EQ(ReadPlainFileIfThere(place, 100), std::nullopt);
    EXPECT_THAT([&] { ReadPlainFile(place, 100); }, ThrowsMessage<FatalError>(HasSubstr("no such file")));
    std::ofstream(place) << "kept";
    ::chmod(place.c_str(), 0);
    // The checks above have run by now; only the one below depends on permissions.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads what the permissions forbid";
    // A file that is there but cannot be opened must not pass for a missing one, or its contents
    // would be treated as never having existed.
    EXPECT_THAT([&] { ReadPlainFileIfThere(place, 100); },
                ThrowsMessage<FatalError>(HasSubstr(place.string() + ": permission denied")));
}

TEST_F(PlainFileTest, WritingReplacesWhatStandsThereAndChangesNothingElsewhere) {
    for (const Stray stray : test::Strays) {
        SCOPED_TRACE(test::Name(stray));
        test::Place(stray, place, outside);
        for (const bool appending : {false, true}) {
            // Set up again for each mode, since creating leaves a plain file holding "new", and
            // appending to that would give "newnew".
            test::Place(stray, place, outside);
            test::WithoutWaitingOn(place, [&] {
                Descriptor out;
                const int error = appending ? AppendToPlainFile(place, out) : CreatePlainFile(place, out);
                // A folder with something in it is not cleared away: the call fails and its
                // contents stay. The return leaves only the lambda, so the next mode still runs.
                if (stray == Stray::FullFolder) {
                    EXPECT_EQ(error, ENOTEMPTY);
                    EXPECT_EQ(TextOf(place / "kept"), "kept");
                    return;
                }
                ASSERT_EQ(error, 0) << Reason(error);
                ASSERT_EQ(::write(out.get(), "new", 3), 3);
                // The status is taken without following links, so a link to a regular file would
                // fail here.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place)));
                EXPECT_EQ(TextOf(place), "new");
            });
        }
        if (stray == Stray::LinkOutside) {
            EXPECT_EQ(TextOf(outside), "outside");
        }
    }
}

// A file whose contents another name shares (a hard link) is no more the game's than a link is: what the game adds
// goes to a copy that is its own, and making it afresh starts one; the other name keeps what it held either way.
TEST_F(PlainFileTest, AFileThatSharesItsContentsWithAnotherNameIsNeverWrittenThrough) {
    for (const bool appending : {false, true}) {
        SCOPED_TRACE(appending ? "appending" : "creating");
        // The name has to be free before the hard link is made, as creating one over an existing
        // file fails.
        fs::remove(place);
        std::ofstream(outside, std::ios::trunc) << "old ";
        fs::create_hard_link(outside, place);
        {
            Descriptor out;
            ASSERT_EQ(appending ? AppendToPlainFile(place, out) : CreatePlainFile(place, out), 0);
            ASSERT_EQ(::write(out.get(), "new", 3), 3);
        }
        EXPECT_EQ(TextOf(place), appending ? "old new" : "new");
        EXPECT_EQ(TextOf(outside), "old ");
        // The count was 2 after linking; 1 shows that the path now has contents of its own.
        EXPECT_EQ(fs::hard_link_count(place), 1u);
        // The path is the sole entry, so no temporary copy is left beside it.
        EXPECT_THAT(std::vector(fs::directory_iterator(folder.path()), {}), testing::SizeIs(1));
        // And from then on it is a file of its own, added to as any other.
        Descriptor again;
        ASSERT_EQ(AppendToPlainFile(place, again), 0);
        ASSERT_EQ(::write(again.get(), "!", 1), 1);
        EXPECT_EQ(TextOf(place), appending ? "old new!" : "new!");
    }
}

TEST_F(PlainFileTest, AppendingKeepsWhatAPlainFileHoldsAndCreatingEmptiesIt) {
    std::ofstream(place) << "old ";
    {
        Descriptor out;
        ASSERT_EQ(AppendToPlainFile(place, out), 0);
        ASSERT_EQ(::write(out.get(), "new", 3), 3);
    }
    EXPECT_EQ(TextOf(place), "old new");
    Descriptor out;
    ASSERT_EQ(CreatePlainFile(place, out), 0);
    // Nothing has been written since the call, so creating alone dropped "old new".
    EXPECT_EQ(TextOf(place), "");
}

}  // namespace
}  // namespace engine
