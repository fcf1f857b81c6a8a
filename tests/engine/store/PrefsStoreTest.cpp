/*
 * Exercises the string store kept in prefs.json, from plain saving to a process killed in
 * mid-write. Setters change memory only; Flush writes the file, and tests reopen the folder with a
 * new PrefsStore to see what really reached the disk. An unreadable file is renamed with a
 * prefs.json.corrupt- prefix and the store begins empty, while a leftover temporary file is
 * removed. LogCapture has to exist before the store it observes, because the constructor does the
 * loading and its logging. The final test covers PlayerPrefs, the static front to one open store.
 */
#include "engine/store/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

std::vector<fs::path> CorruptFiles(const fs::path& folder) {
    return testsupport::FilesStartingWith(folder, "prefs.json.corrupt-");
}

TEST(PrefsStore, ValuesSurviveFlushAndReopen) {
    TempFolder dir;
    // Values chosen to strain the JSON escaping and the file handling: control characters, text in
    // several scripts, an empty string and 50 KiB in one value. The NUL is added as a separate
    // one-character string, because a conversion from a plain literal would stop at it.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"DataUserSave", R"({"coins":30,"bestScore":0,"ballNum":1,"boardList":[]})"},
        {"CheckPoint", "7"},
        {"Empty", ""},
        {"Escapes", "quote \" backslash \\ newline \n tab \t nul-free"},
        {"Unicode", "Ünïcødé ✓ 日本 😀 €"},
        {"Controls", std::string("\x01\x1f\x7f\b\f\r", 6) + std::string(1, '\0') + "end"},
        {"Big", std::string(50 * 1024, 'x')},
        {"key with spaces", "v"},
    };
    {
        PrefsStore store(dir.Path());
        EXPECT_FALSE(store.HasKey("DataUserSave"));
        for (const auto& [key, value] : values) store.SetString(key, value);
        store.SetString("Doomed", "gone soon");
        store.SetString("CheckPoint", "6");
        store.SetString("CheckPoint", "7");  // overwrite keeps the last value
        store.DeleteKey("Doomed");
        // Deleting a key that does not exist must do no harm.
        store.DeleteKey("NeverThere");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
        // Set after the last Flush and never saved: the destructor does not write, so this key
        // must be missing after reopening.
        store.SetString("Unflushed", "dropped with the store");
    }

    PrefsStore reopened(dir.Path());
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(reopened.HasKey(key)) << key;
        EXPECT_EQ(reopened.GetString(key), value) << key;
    }
    EXPECT_FALSE(reopened.HasKey("Doomed"));
    EXPECT_FALSE(reopened.HasKey("Unflushed"));
    EXPECT_EQ(reopened.GetString("Doomed"), "");
    EXPECT_EQ(reopened.GetString("Doomed", "fallback"), "fallback");
    // Equal counts show that the file holds nothing beyond the expected keys.
    EXPECT_EQ(reopened.Values().size(), values.size());

    // The file is a plain JSON object of strings, readable by any tool, with sorted keys.
    const auto file = nlohmann::json::parse(ReadBytes(dir.Path() / "prefs.json"));
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.at("CheckPoint"), "7");
    EXPECT_EQ(file.size(), values.size());
    EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json.tmp"));
}

TEST(PrefsStore, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
    // The UTF-8 form of U+FFFD, the Unicode replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    // Each byte that cannot be part of valid UTF-8 is replaced separately, so the three-byte
    // surrogate half becomes three replacement characters and the two bytes of the cut sequence
    // become two. Valid text around them, like "ok", stays, and the complete euro sign passes
    // through unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ok\xff", "ok" + replacement},
        {"\xC0\x80", replacement + replacement},                                      // overlong encoding
        {"\xED\xA0\x80", replacement + replacement + replacement},                    // a surrogate half
        {"cut \xE2\x82", "cut " + replacement + replacement},                         // sequence cut short at the end
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // beyond U+10FFFF
        {"euro \xE2\x82\xAC", "euro \xE2\x82\xAC"},
    };
    for (const auto& [written, read] : cases) {
        TempFolder dir;
        {
            PrefsStore store(dir.Path());
            store.SetString("k", written);
            // Keys get the same treatment as values, so after reopening the entry is found only
            // under the replaced spelling.
            store.SetString(written, "as a key");
            ASSERT_TRUE(store.Flush());
        }
        LogCapture log;
        PrefsStore reopened(dir.Path());
        // Silence here means that the file just written is valid JSON; otherwise it would be
        // reported and moved aside on loading.
        EXPECT_TRUE(log.Lines().empty()) << read;
        EXPECT_EQ(reopened.GetString("k"), read);
        EXPECT_EQ(reopened.GetString(read), "as a key");
    }
}

TEST(PrefsStore, MissingFolderIsCreatedAndMissingFileIsEmpty) {
    TempFolder dir;
    // Two missing levels, so creating only the last folder would not be enough.
    const fs::path nested = dir.Path() / "data" / "brickfall";
    LogCapture log;
    PrefsStore store(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(log.Lines().empty());
    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.json"));
}

TEST(PrefsStore, UnusableFileIsKeptAsideAndStoreStartsEmpty) {
    // Both broken syntax and valid JSON of the wrong shape count as unusable: the array parses,
    // but it is not an object of strings. An empty file is unusable too, unlike a missing one,
    // which is a normal first start.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not json", "this is not json"}, {"torn object", R"({"DataUserSave":"{\"coins\":3)"}, {"empty file", ""},
        {"array", R"(["a","b"])"},        {"invalid utf-8", "{\"k\":\"\xff\xfe\"}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder dir;
        WriteBytes(dir.Path() / "prefs.json", bytes);

        LogCapture log;
        PrefsStore store(dir.Path());
        EXPECT_TRUE(store.Values().empty());
        EXPECT_TRUE(log.Contains("moved to"));
        EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json"));

        // The name is the prefix, eight digits, a dash, six digits and, optionally, a dash and a
        // further number.
        const auto aside = CorruptFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(
            std::regex_match(aside[0].filename().string(), std::regex(R"(prefs\.json\.corrupt-\d{8}-\d{6}(-\d+)?)")));
        EXPECT_EQ(ReadBytes(aside[0]), bytes);  // nothing of the old store is lost

        // The store works normally afterwards and leaves the kept file alone.
        store.SetString("k", "v");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
        EXPECT_EQ(PrefsStore(dir.Path()).GetString("k"), "v");
    }
}

TEST(PrefsStore, EachBadFileIsKeptUnderItsOwnName) {
    TempFolder dir;
    WriteBytes(dir.Path() / "prefs.json", "first");
    { PrefsStore store(dir.Path()); }
    // The second bad file is met right after the first, so a name built from a coarse time alone
    // could clash and overwrite the one already kept.
    WriteBytes(dir.Path() / "prefs.json", "second");
    { PrefsStore store(dir.Path()); }
    const auto aside = CorruptFiles(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    // Sorted because the order of the listing says nothing about which file was moved first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST(PrefsStore, FailedFlushIsLoggedAndKeepsMemoryAndDisk) {
    TempFolder dir;
    PrefsStore store(dir.Path());
    store.SetString("k", "old");
    ASSERT_TRUE(store.Flush());

    // A file-size limit below the store's size makes the write fail even for a privileged user.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise the
    // soft one again without privileges.
    const rlimit tiny{4, limit.rlim_max};
    store.SetString("k", "new");
    {
        LogCapture log;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        // The result is stored and the limit restored before any check runs, since the limit
        // covers the whole process and would also hit a test report written to a file.
        const bool saved = store.Flush();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.Contains("cannot save"));
    }
    EXPECT_EQ(store.GetString("k"), "new");
    // The store stays dirty after a failure, which lets the later Flush save "new" without another
    // SetString.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(dir.Path() / "prefs.json")).at("k"), "old");

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PrefsStore(dir.Path()).GetString("k"), "new");
}

// A child process saves alternating values as fast as it can and is killed at an arbitrary moment.
// Whatever instant the kill lands on, the store on disk must be one whole earlier save.
TEST(PrefsStore, KilledWriterLeavesOldOrNewStoreNeverTorn) {
    TempFolder dir;
    const std::string valueA(40 * 1024, 'A');
    const std::string valueB(70 * 1024, 'B');  // different lengths, so a mix of the two cannot pass
    {
        PrefsStore store(dir.Path());
        // Sets up the rule the child keeps: an even count goes with valueA and an odd one with
        // valueB. A reader can then tell from the count which value belongs to the same save.
        store.SetString("count", "0");
        store.SetString("value", valueA);
        ASSERT_TRUE(store.Flush());
    }

    long lastCount = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The child leaves this test only by a signal: its loop has no exit, so it never returns
        // into the test runner.
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::alarm(30);  // never outlive a parent that failed to kill us
            PrefsStore store(dir.Path());
            // Continues from the count on disk, so counts keep rising across rounds and a fall
            // back to an older save can be detected.
            long count = std::stol(store.GetString("count", "0"));
            for (;;) {
                ++count;
                store.SetString("count", std::to_string(count));
                // Both keys are set before the one Flush, so they reach the disk as a pair; for
                // example, count 7 is saved with valueB and count 8 with valueA.
                store.SetString("value", count % 2 ? valueB : valueA);
                store.Flush();
            }
        }
        // The wait grows from 2 ms in the first round to 59 ms in the last, spreading the kills
        // over start-up, loading and saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + 3 * round));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting for the child makes sure it is gone before the folder is opened; otherwise two
        // processes could be using the store at once.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Being ended by a signal is not enough: the alarm would also do that, so the signal must
        // be SIGKILL.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        LogCapture log;
        PrefsStore reopened(dir.Path());
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
        EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json.tmp"));  // a half-written save is discarded
        EXPECT_TRUE(testsupport::FilesStartingWith(dir.Path(), "prefs.json.tmp").empty());
        ASSERT_TRUE(reopened.HasKey("count"));
        const long count = std::stol(reopened.GetString("count"));
        // A count from one save with a value from another fails here, even if the file itself is
        // valid JSON.
        EXPECT_EQ(reopened.GetString("value"), count % 2 ? valueB : valueA);
        // Equality is allowed because an early kill can land before the child finishes its first
        // save, leaving the previous round's state.
        EXPECT_GE(count, lastCount);
        lastCount = count;
    }
    // The children did finish saves, so the kills landed in the middle of a stream of writes.
    EXPECT_GT(lastCount, 0);
}

TEST(PlayerPrefs, FacadeWorksOnTheOpenStoreAndCloseSaves) {
    TempFolder dir;
    PlayerPrefs::Open(dir.Path());
    ASSERT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Store().Folder(), dir.Path());
    PlayerPrefs::SetString("saved", "1");
    EXPECT_TRUE(PlayerPrefs::HasKey("saved"));
    EXPECT_TRUE(PlayerPrefs::Save());
    // Not followed by Save, so finding it after the reopening shows that Close writes pending
    // changes, which the PrefsStore destructor does not do.
    PlayerPrefs::SetString("pending", "2");
    PlayerPrefs::SetString("removed", "3");
    PlayerPrefs::DeleteKey("removed");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    PlayerPrefs::Open(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "1");
    EXPECT_EQ(PlayerPrefs::GetString("pending"), "2");
    EXPECT_FALSE(PlayerPrefs::HasKey("removed"));
    EXPECT_EQ(PlayerPrefs::GetString("removed", "none"), "none");
    // DeleteAll alone is followed by Close, so the empty state must reach the disk by that route.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    // Read through a separate PrefsStore after Close, so the result comes from the file and not
    // from the facade's memory.
    EXPECT_TRUE(PrefsStore(dir.Path()).Values().empty());
}

}  // namespace
}  // namespace engine
