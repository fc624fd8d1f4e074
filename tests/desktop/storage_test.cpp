/*
 * Tests how the library reaches the disk and comes back, with real files, child processes and
 * locks. A save writes a hidden temporary file, keeps the previous codes.json as codes.json.bak
 * and renames the new file into place under a lock, so a reader finds the old or the new library
 * whole. Loading at startup also decides what happens to a damaged file, and the store remembers
 * that for its next save. The tests therefore often use one store for both calls and look at the
 * files in between. Messages are checked through a captured log.
 */
#include "storage.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>
#include <random>
#include <thread>

#include "desktop/log_capture.hpp"
#include "desktop/scoped_env.hpp"
#include "log.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;
using testing::CaptureSink;
using testing::read_file;
using testing::Record;
using testing::ScopedEnv;
using testing::TempDir;
using testing::write_file;

// Keeps only the nine permission bits, so the result compares directly with values such as 0600.
unsigned mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

// Fills fields of many kinds, among them a password, a logo and a folder, so that comparing whole
// libraries notices a lost one. The name tells versions apart.
Library library_named(std::string name) {
    Library library;
    library.schema = 1;
    library.lang = Lang::Es;
    library.codes.push_back(Design{std::move(name), Wifi{"net", "secret", WifiSecurity::Wpa, false},
                                   Style{}, Bytes{1, 2, 3}});
    library.last_dir = "/home/user/exports";
    library.theme = Theme::Dark;
    return library;
}

std::string pretty(const Library& library) {
    return *serialize_library_pretty(library);
}

// A file that does not load fails the test but returns an empty library, so the remaining checks
// still run.
Library loaded(const fs::path& file) {
    LoadOutcome outcome = load_library(file);
    EXPECT_TRUE(std::holds_alternative<Library>(outcome)) << file;
    return std::holds_alternative<Library>(outcome) ? std::get<Library>(outcome) : Library{};
}

// A fixed clock makes the name of the file set aside predictable: codes.damaged-1700000000.json.
constexpr auto kStartTime = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

class Storage : public ::testing::Test {
  protected:
    fs::path file() const { return dir_ / "codes.json"; }
    fs::path backup() const { return dir_ / "codes.json.bak"; }
    // Temporary files of saves, which are hidden beside codes.json.
    int temporaries() const {
        // The prefix matches temporaries of codes.json and of its backup alike. The folder must
        // exist, or the iterator throws.
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            count += entry.path().filename().string().starts_with(".codes.json.");
        return count;
    }

    TempDir temp_;
    // The order of these members matters: each path is built from the one declared before it.
    fs::path root_ = temp_.path();
    fs::path dir_ = root_ / "Tarnquill" / "Zemlitra";
    testing::LogCapture log_;
};

TEST_F(Storage, FirstSaveCreatesTheFoldersAndAPrivateFileWithoutBackup) {
    LibraryStore store(dir_);
    Library library = library_named("a");
    library.schema = 0;  // the store always writes schema 1
    ASSERT_EQ(store.save(library), std::nullopt);
    EXPECT_EQ(read_file(file()), pretty(library_named("a")));
    EXPECT_EQ(mode_of(file()), 0600u);
    EXPECT_FALSE(fs::exists(backup()));
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(Storage, EachSaveKeepsThePreviousFileAsAPrivateBackup) {
    fs::create_directories(dir_);
    write_file(file(), pretty(library_named("old")));
    // Readable by others on purpose, so that a backup which merely took over the mode would be
    // noticed.
    fs::permissions(file(), fs::perms(0644));

    LibraryStore store(dir_);
    ASSERT_EQ(store.save(library_named("a")), std::nullopt);
    EXPECT_EQ(read_file(backup()), pretty(library_named("old")));
    EXPECT_EQ(mode_of(backup()), 0600u) << "a file others could read is copied privately";
    // Only one earlier version is kept: "a" takes the backup's place and "old" is gone.
    ASSERT_EQ(store.save(library_named("b")), std::nullopt);
    EXPECT_EQ(read_file(file()), pretty(library_named("b")));
    EXPECT_EQ(read_file(backup()), pretty(library_named("a")));
    EXPECT_EQ(mode_of(backup()), 0600u);
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(Storage, DamagedFileWithoutGoodBackupIsSetAside) {
    // The folder name is not valid UTF-8: the notice shows U+FFFD for it.
    dir_ = root_ / "caf\xFF";
    fs::create_directories(dir_);
    write_file(file(), "{ \"codes\": [");
    write_file(backup(), "also damaged");

    LibraryStore store(dir_);
    const StartupLibrary start = store.load_at_startup(kStartTime);
    EXPECT_EQ(start.library, Library{});
    const fs::path aside = dir_ / "codes.damaged-1700000000.json";
    EXPECT_EQ(start.notice, "Your saved codes file was damaged and was set aside as " +
                                (root_ / "caf\uFFFD" / "codes.damaged-1700000000.json").string() +
                                ".");
    EXPECT_EQ(read_file(aside), "{ \"codes\": [");
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(log_.logged("Zemlitra::storage", spdlog::level::warn,
                            "codes.json unreadable (parse error at line 1"));
    EXPECT_TRUE(log_.logged("Zemlitra::storage", spdlog::level::warn, "); trying backup"));

    // The damaged file was moved away, so this save has nothing to back up and leaves the existing
    // backup as it is.
    ASSERT_EQ(store.save(library_named("new")), std::nullopt);
    EXPECT_EQ(loaded(file()), library_named("new"));
    EXPECT_EQ(read_file(backup()), "also damaged");
}

TEST_F(Storage, DamagedFileWithGoodBackupIsRestoredAndTheBackupSurvivesTheNextSave) {
    fs::create_directories(dir_);
    // This is valid JSON but not a library, which counts as damaged too.
    write_file(file(), "{\"theme\":\"dark\"}");
    write_file(backup(), pretty(library_named("good")));

    LibraryStore store(dir_);
    const StartupLibrary start = store.load_at_startup(kStartTime);
    EXPECT_EQ(start.library, library_named("good"));
    EXPECT_EQ(start.notice, "Restored your codes from the backup copy.");
    // The backup is restored in memory only; the damaged file stays on disk until the next save.
    EXPECT_EQ(read_file(file()), "{\"theme\":\"dark\"}");

    ASSERT_EQ(store.save(library_named("edited")), std::nullopt);
    EXPECT_EQ(loaded(file()), library_named("edited"));
    // Had the damaged file been backed up as usual, the only good copy would be lost here.
    EXPECT_EQ(loaded(backup()), library_named("good"));

    // Now codes.json is good again, so the usual exchange resumes and "edited" becomes the backup.
    ASSERT_EQ(store.save(library_named("again")), std::nullopt);
    EXPECT_EQ(loaded(backup()), library_named("edited"));
}

TEST_F(Storage, DamagedFileIsLoggedByLineAndColumnWithoutItsContent) {
    fs::create_directories(dir_);
    std::string damaged = pretty(library_named("cafe"));
    // Searched with its quotes, which makes the eight characters replaced below.
    const std::size_t password = damaged.find("\"secret\"");
    ASSERT_NE(password, std::string::npos);
    damaged.replace(password, 8, "\"hunter2\xFF \t  ");  // an unclosed, damaged string
    write_file(file(), damaged);

    LibraryStore(dir_).load_at_startup(kStartTime);
    ASSERT_EQ(log_.records().size(), 1u);
    const std::string& warning = log_.records()[0].message;
    // Lines count from 1, so the newlines before the password plus one give its line. The column
    // is left open.
    const auto line = 1 + std::count(damaged.begin(), damaged.begin() + password, '\n');
    EXPECT_TRUE(warning.starts_with(
        fmt::format("codes.json unreadable (parse error at line {}, column ", line)))
        << warning;
    EXPECT_TRUE(warning.ends_with("); trying backup")) << warning;
    // The message may say where the parser stopped but must not quote the text there, which can be
    // a password.
    EXPECT_EQ(warning.find("hunter"), std::string::npos) << warning;
}

TEST_F(Storage, DamagedFileThatCannotBeMovedStaysAndIsCopiedAsideBeforeTheNextSave) {
    fs::create_directories(dir_);
    write_file(file(), "damaged");
    const fs::path aside = dir_ / "codes.damaged-1700000000.json";
    // A file cannot be renamed onto a folder, so a folder with the expected name makes setting
    // aside fail.
    fs::create_directory(aside);  // blocks the move

    LibraryStore store(dir_);
    const StartupLibrary start = store.load_at_startup(kStartTime);
    EXPECT_EQ(start.library, Library{});
    EXPECT_EQ(start.notice, "Your saved codes file could not be read and was left in place at " +
                                file().string() + ".");
    EXPECT_EQ(read_file(file()), "damaged");

    // While no copy can be kept, the damaged file is not replaced.
    EXPECT_NE(store.save(library_named("new")), std::nullopt);
    EXPECT_EQ(read_file(file()), "damaged");

    // With the name free again the same store can make its copy. It still uses the name from
    // startup, so the number is that of the start time and not of the save.
    fs::remove(aside);
    ASSERT_EQ(store.save(library_named("new")), std::nullopt);
    EXPECT_EQ(read_file(aside), "damaged");
    EXPECT_EQ(mode_of(aside), 0600u);
    EXPECT_EQ(loaded(file()), library_named("new"));
    // The damaged content is kept under its own name and must not pass for a good backup.
    EXPECT_FALSE(fs::exists(backup()));
}

TEST_F(Storage, UnwritableFolderFailsTheSaveAndLogsIt) {
    fs::create_directories(root_);
    // No folder can be created below a regular file, so the save fails before it writes anything.
    write_file(root_ / "Tarnquill", "a file where the folder should be");
    LibraryStore store(dir_);
    const auto error = store.save(library_named("a"));
    ASSERT_NE(error, std::nullopt);
    EXPECT_TRUE(log_.logged("Zemlitra::app", spdlog::level::err, "saving library: " + *error));
    EXPECT_FALSE(fs::exists(dir_));
}

TEST_F(Storage, FailedRenameKeepsTheOldFile) {
    fs::create_directories(file());  // codes.json is a folder: the rename cannot replace it
    LibraryStore store(dir_);
    EXPECT_NE(store.save(library_named("a")), std::nullopt);
    EXPECT_TRUE(fs::is_directory(file()));
    // A failed save has to clear away its own temporary file as well.
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(Storage, LastDirThatIsNotUtf8IsDroppedAndTheRestSaved) {
    LibraryStore store(dir_);
    Library library = library_named("a");
    // JSON text has to be UTF-8, so this one path could otherwise keep all the codes from being
    // saved.
    library.last_dir = "/home/\xFF";
    ASSERT_EQ(store.save(library), std::nullopt);
    Library expected = library_named("a");
    expected.last_dir.reset();
    EXPECT_EQ(loaded(file()), expected);
    EXPECT_TRUE(log_.logged("Zemlitra::storage", spdlog::level::warn, "not valid UTF-8"));
}

// The three outcomes are separate types: no file, a reason in words, and a library. A folder in
// the file's place exists but cannot be read, so it gives the reason.
TEST_F(Storage, LoadDistinguishesMissingUnreadableAndGoodFiles) {
    EXPECT_TRUE(std::holds_alternative<NoLibrary>(load_library(file())));
    fs::create_directories(file());
    EXPECT_TRUE(std::holds_alternative<std::string>(load_library(file())));
    EXPECT_TRUE(std::holds_alternative<Library>(
        load_library(ZEMLITRA_TEST_DATA_DIR "/library/pretty.json")));

    LibraryStore store(root_ / "fresh");
    const StartupLibrary start = store.load_at_startup(kStartTime);
    EXPECT_EQ(start.library, Library{});
    EXPECT_EQ(start.notice, std::nullopt);
    // A missing file is the normal first start, so it brings neither a notice nor a log line; the
    // loads above log nothing either.
    EXPECT_TRUE(log_.records().empty());
}

TEST(DataDir, FollowsTheEnvironmentInOrder) {
    struct Case {
        const char* appdata;
        const char* xdg;
        const char* home;
        const char* tmpdir;
        const char* expected;
    };
    // The first variable that is set decides, in the order of the fields, and /tmp serves when
    // none is. Only HOME gets .local/share in between.
    const Case cases[] = {
        {"/a", "/x", "/h", "/t", "/a/Tarnquill/Zemlitra"},
        {nullptr, "/x", "/h", "/t", "/x/Tarnquill/Zemlitra"},
        {nullptr, "", "/h", "/t", "Tarnquill/Zemlitra"},
        {nullptr, nullptr, "/h", "/t", "/h/.local/share/Tarnquill/Zemlitra"},
        {nullptr, nullptr, nullptr, "/t", "/t/Tarnquill/Zemlitra"},
        {nullptr, nullptr, nullptr, nullptr, "/tmp/Tarnquill/Zemlitra"},
    };
    for (const Case& c : cases) {
        const ScopedEnv env{{"APPDATA", c.appdata},
                            {"XDG_DATA_HOME", c.xdg},
                            {"HOME", c.home},
                            {"TMPDIR", c.tmpdir}};
        EXPECT_EQ(data_dir(), fs::path(c.expected));
    }
    // APPDATA comes first, so the other variables can keep whatever values they have.
    const ScopedEnv env{{"APPDATA", "/a"}};
    EXPECT_EQ(log_file_path(), fs::path("/a/Tarnquill/Zemlitra/logs/zemlitra.log"));
}

// A library of a few megabytes, so that a save takes long enough to be
// interrupted in the middle.
Library large_library(std::string name) {
    Library library = library_named(name);
    for (int i = 0; i < 400; ++i) {
        // Each design holds 2000 bytes of text and 3000 of logo, so 400 of them make two million
        // bytes before encoding. The fill byte wraps after 255.
        library.codes.push_back(Design{name + std::to_string(i), Text{std::string(2000, 'x')},
                                       Style{}, Bytes(3000, static_cast<std::uint8_t>(i))});
    }
    return library;
}

TEST_F(Storage, KilledSavesLeaveTheOldOrTheNewLibrary) {
    const Library first = large_library("first");
    const Library second = large_library("second");
    LibraryStore store(dir_);
    // One finished save first, so that there is a whole library to find even when the first child
    // dies at once.
    ASSERT_EQ(store.save(first), std::nullopt);

    // The fixed seed repeats the same delays in every run, though the system's scheduling still
    // varies where a save is cut.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delay_us(0, 30000);
    for (int kill_count = 0; kill_count < 50; ++kill_count) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(10);  // never outlives the test
            LibraryStore saver(dir_);
            // The loop has no end, so the child never returns into the test; only the kill or the
            // alarm stops it. Switching between the two libraries makes every save change the
            // file.
            for (int i = 0;; ++i)
                saver.save(i % 2 == 0 ? second : first);
        }
        // Between 0 and 30 ms, so that the kills fall on different stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes while the files are checked.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        LoadOutcome outcome = load_library(file());
        ASSERT_TRUE(std::holds_alternative<Library>(outcome)) << "after kill " << kill_count;
        const Library& library = std::get<Library>(outcome);
        // Compared as a bool to keep megabytes of library out of a failure's message.
        EXPECT_TRUE(library == first || library == second) << "after kill " << kill_count;
        // Each save clears what the saves killed before it left.
        EXPECT_LE(temporaries(), 1) << "after kill " << kill_count;
    }
}

// Temporaries that saves killed before their rename left, and files that
// only look like them.
struct PlantedFiles {
    // Files a save has to remove.
    std::vector<fs::path> leftovers;
    // Files it must leave untouched.
    std::vector<fs::path> others;
};

// A leftover is a dot, the name of the file or its backup, another dot and six letters or digits.
// The others each break that rule in some way: five or seven characters, an underscore, no leading
// dot, another file's name or a plain "tmp".
PlantedFiles plant_leftovers(const fs::path& dir) {
    PlantedFiles planted{
        {dir / ".codes.json.Zq81xW", dir / ".codes.json.bak.00aBcD"},
        {dir / ".codes.json.Zq81x", dir / ".codes.json.Zq81xW7", dir / "codes.json.Zq81xW",
         dir / ".codes.json.Zq8_xW", dir / ".codes.json.tmp", dir / ".notes.json.Zq81xW",
         dir / "codes.json.tmp"},
    };
    fs::create_directories(dir);
    for (const fs::path& path : planted.leftovers)
        write_file(path, "cut off");
    for (const fs::path& path : planted.others)
        write_file(path, "not ours");
    return planted;
}

void expect_only_leftovers_gone(const PlantedFiles& planted) {
    for (const fs::path& path : planted.leftovers)
        EXPECT_FALSE(fs::exists(path)) << path;
    // Reading the content also proves that these files were not written to, beyond still being
    // there.
    for (const fs::path& path : planted.others)
        EXPECT_EQ(read_file(path), "not ours") << path;
}

TEST_F(Storage, ASaveRemovesTheTemporariesThatKilledSavesLeftAndNothingElse) {
    LibraryStore store(dir_);
    ASSERT_EQ(store.save(library_named("a")), std::nullopt);
    // Planted between two saves, so that only the second one can have removed them.
    const PlantedFiles planted = plant_leftovers(dir_);
    ASSERT_EQ(store.save(library_named("b")), std::nullopt);
    expect_only_leftovers_gone(planted);
    EXPECT_EQ(loaded(file()), library_named("b"));
    EXPECT_EQ(loaded(backup()), library_named("a"));
}

TEST_F(Storage, StartUpRemovesTheTemporariesThatKilledSavesLeftAndChangesNoLibrary) {
    fs::create_directories(dir_);
    write_file(file(), pretty(library_named("a")));
    write_file(backup(), pretty(library_named("old")));
    const PlantedFiles planted = plant_leftovers(dir_);
    // Loading alone does the clearing here, as nothing is saved; the files are compared byte by
    // byte below.
    const StartupLibrary start = LibraryStore(dir_).load_at_startup(kStartTime);
    EXPECT_EQ(start.library, library_named("a"));
    expect_only_leftovers_gone(planted);
    EXPECT_EQ(read_file(file()), pretty(library_named("a")));
    EXPECT_EQ(read_file(backup()), pretty(library_named("old")));
}

// Saves `library` again and again until `seconds` have passed; the exit
// status is the number of saves that failed.
pid_t start_saving(const fs::path& dir, const Library& library, double seconds) {
    // Only the child goes on past the next check; the caller gets its id and has to wait for it.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::alarm(static_cast<unsigned>(seconds) + 20);  // never outlives the test
    LibraryStore saver(dir);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Capped at 255 on exit, since a status has eight bits and 256 failures would read as 0.
    // Leaving by _exit skips the parent's cleanup, which would otherwise run in the child too.
    int failures = 0;
    while (std::chrono::steady_clock::now() < end)
        failures += saver.save(library).has_value();
    ::_exit(std::min(failures, 255));
}

TEST_F(Storage, TwoRunningCopiesSavingTogetherAlwaysLeaveOneWholeLibrary) {
    const Library first = large_library("first");
    const Library second = large_library("second");
    // Gives the reader a file from the start, because a missing one counts as unreadable below.
    ASSERT_EQ(LibraryStore(dir_).save(first), std::nullopt);

    const pid_t savers[] = {start_saving(dir_, first, 3.0), start_saving(dir_, second, 3.0)};
    int reads = 0;
    int unreadable = 0;
    int running = 2;
    std::vector<int> statuses;
    while (running > 0) {
        const LoadOutcome outcome = load_library(file());
        ++reads;
        // Anything but a library counts, so even a short moment without codes.json between two
        // renames would show up.
        unreadable += !std::holds_alternative<Library>(outcome);
        for (const pid_t saver : savers) {
            int status = 0;
            // WNOHANG lets the reading go on while the savers run. A child already collected makes
            // waitpid return -1, so it is not counted twice.
            if (::waitpid(saver, &status, WNOHANG) == saver) {
                statuses.push_back(status);
                --running;
            }
        }
    }
    EXPECT_EQ(unreadable, 0) << "of " << reads << " reads";
    // Makes sure that the reader really ran beside the savers a number of times.
    EXPECT_GT(reads, 10);
    for (const int status : statuses) {
        // A child ended by its alarm or by a crash has no exit status and fails here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed";
    }
    EXPECT_EQ(temporaries(), 0);
    // The backup is replaced by both copies as well, so it must be whole too.
    for (const fs::path& whole : {file(), backup()}) {
        const Library library = loaded(whole);
        EXPECT_TRUE(library == first || library == second) << whole;
    }
}

TEST_F(Storage, SaveWaitsWhileAnotherCopyHoldsTheLock) {
    fs::create_directories(dir_);
    // A flock belongs to the open file, not to the process, so this one holds back the store even
    // though both are in the same program.
    const int held = ::open((dir_ / "codes.json.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    LibraryStore store(dir_);
    // Runs on another thread because the call blocks until the lock is free.
    auto saved = std::async(std::launch::async, [&] { return store.save(library_named("a")); });
    // Still waiting after 200 ms, and without having put codes.json in place.
    EXPECT_EQ(saved.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_FALSE(fs::exists(file()));

    ::close(held);
    // Closing the only descriptor released the lock, so the waiting save now finishes normally.
    EXPECT_EQ(saved.get(), std::nullopt);
    EXPECT_EQ(loaded(file()), library_named("a"));
}

}  // namespace
}  // namespace zemlitra
