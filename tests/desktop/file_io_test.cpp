/*
 * Exercises file writing and reading on real files: replacing a file whole, giving it a second
 * name, and reading it with or without a size limit. The ReplaceFile tests write to one target in
 * a temporary folder, then check its bytes, its permission bits and what else lies beside it.
 * replace_file and link_over return an error code, so ASSERT_FALSE on their result means success,
 * while the read functions return either the bytes or an error.
 */
#include "file_io.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "desktop/special_files.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

// stat follows symbolic links, so for a link this gives the mode of the file it points to. The
// mask drops the file type and leaves the nine permission bits.
unsigned mode_of(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

mode_t current_umask() {
    // The mask can be read only by setting it, so it is 022 for a moment and then put back. It
    // belongs to the whole process: no other thread should create files meanwhile.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

class ReplaceFile : public ::testing::Test {
  protected:
    // Everything in the folder but the target: temporaries left behind.
    int strays() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            count += entry.path() != target_;
        return count;
    }

    testing::TempDir temp_;
    // Built from temp_, and target_ from this one, so the three have to stay declared in this
    // order.
    fs::path dir_ = temp_.path();
    fs::path target_ = dir_ / "menu.png";
};

TEST_F(ReplaceFile, WritesANewFileWithTheModeOfItsKind) {
    struct Case {
        FileAccess access;
        unsigned mode;
    };
    // A new shared file gets 0666 less the umask, so 0644 under a umask of 022. A private one gets
    // 0600 whatever the umask.
    for (const Case& c :
         {Case{FileAccess::Private, 0600u}, Case{FileAccess::Shared, 0666u & ~current_umask()}}) {
        // Without this the second case would replace the private file of the first and take over
        // its 0600.
        fs::remove(target_);
        ASSERT_FALSE(replace_file(target_, "first", c.access));
        ASSERT_FALSE(replace_file(target_, "second, longer", c.access));
        EXPECT_EQ(read_file(target_), "second, longer");
        EXPECT_EQ(mode_of(target_), c.mode);
        EXPECT_EQ(strays(), 0);
    }
}

TEST_F(ReplaceFile, ASharedFileKeepsThePermissionsOfTheFileItReplaces) {
    // Under the common umask of 022 a new file would get 0644, which is none of these, so the
    // modes must come from the old file.
    for (const unsigned mode : {0600u, 0640u, 0604u}) {
        write_file(target_, "old");
        fs::permissions(target_, fs::perms(mode));
        ASSERT_FALSE(replace_file(target_, "new", FileAccess::Shared));
        EXPECT_EQ(read_file(target_), "new");
        EXPECT_EQ(mode_of(target_), mode);
    }
    // Private does not take over the old mode: 0644 is narrowed to 0600.
    fs::permissions(target_, fs::perms(0644));
    ASSERT_FALSE(replace_file(target_, "private", FileAccess::Private));
    EXPECT_EQ(mode_of(target_), 0600u);
}

TEST_F(ReplaceFile, ASymbolicLinkIsReplacedByAFileWithThePermissionsOfWhatItPointedTo) {
    const fs::path linked = temp_.path() / "elsewhere.png";
    write_file(linked, "linked");
    fs::permissions(linked, fs::perms(0600));
    // The mode is read through the link, but the new bytes must not be written through it: the
    // link's own name is replaced and the linked file keeps its content.
    fs::create_symlink(linked, target_);
    ASSERT_FALSE(replace_file(target_, "new", FileAccess::Shared));
    EXPECT_FALSE(fs::is_symlink(target_));
    EXPECT_EQ(read_file(target_), "new");
    EXPECT_EQ(mode_of(target_), 0600u);
    EXPECT_EQ(read_file(linked), "linked");
}

TEST_F(ReplaceFile, RemovesTheLeftoversOfItsOwnTargetOnly) {
    // A leftover is named by a dot, the target's name, another dot and six letters or digits.
    const fs::path leftovers[] = {dir_ / ".menu.png.a1B2c3", dir_ / ".menu.png.XXXXXX"};
    // Near misses that must stay: five or seven characters at the end, a character that is no
    // letter or digit, no leading dot, no ending at all, or the name of another target such as
    // menu.png.bak.
    const fs::path others[] = {
        dir_ / ".menu.png.a1B2c",      dir_ / ".menu.png.a1B2c3d", dir_ / ".menu.png.a1-2c3",
        dir_ / "menu.png.a1B2c3",      dir_ / ".menu.svg.a1B2c3",  dir_ / ".menu.png",
        dir_ / ".menu.png.bak.a1B2c3", dir_ / ".menu.pn.a1B2c3",
    };
    for (const fs::path& path : leftovers)
        write_file(path, "cut off");
    for (const fs::path& path : others)
        write_file(path, "keep");
    // "Folder" and "Linked" have six letters, so these two names fit the pattern and just their
    // file type keeps them. The link points to a regular file written above, so a check that
    // followed links would take it for a leftover.
    fs::create_directory(dir_ / ".menu.png.Folder");
    fs::create_symlink(dir_ / "menu.png.a1B2c3", dir_ / ".menu.png.Linked");

    ASSERT_FALSE(replace_file(target_, "new", FileAccess::Shared));
    for (const fs::path& path : leftovers)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : others)
        EXPECT_EQ(read_file(path), "keep") << path;
    EXPECT_TRUE(fs::is_directory(dir_ / ".menu.png.Folder"));
    EXPECT_TRUE(fs::is_symlink(dir_ / ".menu.png.Linked"));
}

TEST_F(ReplaceFile, EmptyBytesMakeAnEmptyFile) {
    write_file(target_, "old");
    ASSERT_FALSE(replace_file(target_, "", FileAccess::Shared));
    EXPECT_EQ(read_file(target_), "");
}

TEST_F(ReplaceFile, MissingFolderFailsAndCreatesNothing) {
    const std::error_code error =
        replace_file(dir_ / "missing" / "menu.png", "bytes", FileAccess::Shared);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(ReplaceFile, FailedRenameLeavesTheTargetAndNoTemporary) {
    fs::create_directories(target_ / "inside");  // a folder cannot be replaced by a file
    EXPECT_TRUE(replace_file(target_, "bytes", FileAccess::Shared));
    EXPECT_TRUE(fs::is_directory(target_ / "inside"));
    EXPECT_EQ(strays(), 0);
}

// A disk that fills up half-way: the write is cut off by a file size limit in
// a child process. The earlier file must survive whole.
TEST_F(ReplaceFile, WriteCutOffHalfWayKeepsTheEarlierFileWhole) {
    write_file(target_, "the earlier export");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must end through _exit: returning would run the rest of the test program a second
    // time and remove the temporary folder the parent still uses.
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        // Set in the child alone, as the limit holds for a whole process and an ordinary one
        // cannot raise its hard limit again. 4096 of the 100000 bytes fit, so the write fails
        // after it has begun.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::error_code error =
            replace_file(target_, std::string(100000, 'x'), FileAccess::Shared);
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False when a signal ended the child, in which case there is no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(target_), "the earlier export");
    EXPECT_EQ(strays(), 0);
}

TEST(LinkOver, GivesTheFileASecondNameInPlaceOfTheOldOne) {
    const testing::TempDir temp;
    const fs::path file = temp.path() / "codes.json";
    const fs::path second = temp.path() / "codes.json.bak";
    write_file(file, "the library");
    write_file(second, "an older library");
    ASSERT_FALSE(link_over(file, second));
    EXPECT_EQ(read_file(second), "the library");
    EXPECT_TRUE(fs::equivalent(file, second)) << "nothing was copied";
    // rename() does nothing when both names already belong to one file, so a temporary name moved
    // over this one would stay behind. The count of two entries at the end covers that case as
    // well.
    ASSERT_FALSE(link_over(file, second)) << "a name the file has already";

    EXPECT_EQ(link_over(temp.path() / "missing", second), std::errc::no_such_file_or_directory);
    EXPECT_EQ(read_file(second), "the library") << "a failure leaves the old name";
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2)
        << "no temporary stays";
}

TEST(ReadWholeFile, ReadsEveryByteOrReportsTheError) {
    testing::TempDir temp;
    // Zero bytes would be lost if the content passed through a C string anywhere.
    const std::string bytes(200000, '\0');
    write_file(temp.path() / "zeros", bytes);
    EXPECT_EQ(read_whole_file(temp.path() / "zeros").value(), bytes);
    EXPECT_EQ(read_whole_file(temp.path() / "none").error(), std::errc::no_such_file_or_directory);
}

TEST(ReadFileWithin, ReadsUpToTheLimitAndLeavesLargerFilesUnread) {
    testing::TempDir temp;
    write_file(temp.path() / "ten", std::string_view("0123456789"));
    // The limit itself is allowed: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(read_file_within(temp.path() / "ten", 10).value(), "0123456789");
    EXPECT_EQ(read_file_within(temp.path() / "ten", 9).error(), std::errc::file_too_large);
    // Far more than memory holds, yet it takes no time: it is never read.
    write_file(temp.path() / "huge", std::string_view(""));
    // Sets the size to 2^40 bytes without writing them; the file system has to support files with
    // holes.
    fs::resize_file(temp.path() / "huge", std::uintmax_t{1} << 40);
    EXPECT_EQ(read_file_within(temp.path() / "huge", 1 << 20).error(), std::errc::file_too_large);
    EXPECT_EQ(read_file_within(temp.path() / "none", 10).error(),
              std::errc::no_such_file_or_directory);
}

TEST(ReadFileWithin, RefusesWhatIsNotARegularFileWithoutWaitingOrReading) {
    testing::TempDir temp;
    const testing::ReadAlarm alarm;
    for (const fs::path& path : testing::special_files(temp.path(), "png"))
        EXPECT_EQ(read_file_within(path, 1 << 20).error(), not_a_regular_file()) << path;
    EXPECT_EQ(not_a_regular_file().message(), "Not a regular file");
}

// The kernel reports a size of 0 for the files of /proc, which hold more.
TEST(ReadFileWithin, TheLimitHoldsForTheBytesReadWhateverTheReportedSize) {
    const fs::path status = "/proc/self/status";
    // Makes sure of the premise: a check of the reported size alone would let this file pass under
    // any limit.
    ASSERT_EQ(fs::file_size(status), 0u);
    const auto whole = read_file_within(status, 1 << 20);
    ASSERT_TRUE(whole);
    // The file has to hold more than 100 bytes for the limit of 100 below to be exceeded.
    EXPECT_GT(whole->size(), 100u);
    EXPECT_EQ(read_file_within(status, 100).error(), std::errc::file_too_large);
}

}  // namespace
}  // namespace zemlitra
