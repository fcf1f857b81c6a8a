// The store under hostile conditions: a second game on the same folder, leftovers of dead runs, files
// the player cannot read, files far too big, hand-edited values, a file-size limit on the process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/SaveFailureReport.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::FilesStartingWith;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Runs body in a child process and returns its wait status; body's return value is the exit code.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Root reads any file whatever its mode: a child that drops to an ordinary user sees what a player
// sees. Returns false when the process cannot do that.
bool BecomeOrdinaryUser() {
    if (::geteuid() != 0) return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

TEST(StoreSafety, ASecondStoreOnTheSameFolderReadsButNeverWrites) {
    TempFolder dir;
    PrefsStore first(dir.Path());
    first.SetString("k", "first");
    ASSERT_TRUE(first.Flush());

    LogCapture log;
    PrefsStore second(dir.Path());
    EXPECT_EQ(second.GetString("k"), "first") << "the second store still reads what is saved";
    second.SetString("k", "second");
    EXPECT_FALSE(second.Flush());
    EXPECT_TRUE(log.Contains("in use"));
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(dir.Path() / "prefs.json")).at("k"), "first");

    first.SetString("k", "first again");
    EXPECT_TRUE(first.Flush()) << "the folder's owner saves as before";
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(dir.Path() / "prefs.json")).at("k"), "first again");
}

TEST(StoreSafety, TempFilesOfDeadRunsAreRemovedByTheFolderOwnerOnly) {
    TempFolder dir;
    const std::vector<std::string> leftovers = {"prefs.json.tmp", "prefs.json.tmp-4242-7-0a1b2c3d"};
    for (const auto& name : leftovers) WriteBytes(dir.Path() / name, "half a save");
    {
        PrefsStore owner(dir.Path());
        EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.tmp").empty()) << "the lock holder cleans up";

        // While the owner runs, what looks like its temp file is not touched by a second store.
        WriteBytes(dir.Path() / leftovers[1], "a save in progress");
        PrefsStore second(dir.Path());
        EXPECT_TRUE(fs::exists(dir.Path() / leftovers[1]));
    }
    { PrefsStore next(dir.Path()); }
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.tmp").empty());
}

TEST(StoreSafety, SavesWriteNoTempFileUnderAFixedName) {
    TempFolder dir;
    // Another program's file under the old fixed name must survive a save, and so must a folder there.
    fs::create_directories(dir.Path() / "prefs.json.tmp" / "kept");
    PrefsStore store(dir.Path());
    fs::create_directories(dir.Path() / "prefs.json.tmp" / "kept");
    store.SetString("k", "v");
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(fs::exists(dir.Path() / "prefs.json.tmp" / "kept"));
    EXPECT_EQ(PrefsStore(dir.Path()).GetString("k"), "v");
}

TEST(StoreSafety, AFileThePlayerCannotReadIsKeptAndTheRunDoesNotSave) {
    TempFolder dir;
    const std::string saved = R"({"DataUserSave": "{\"coins\":777}"})";
    WriteBytes(dir.Path() / "prefs.json", saved);
    ::chmod(dir.Path().c_str(), 0777);
    ::chmod((dir.Path() / "prefs.json").c_str(), 0);

    const int status = InChild([&] {
        if (!BecomeOrdinaryUser()) return 77;
        LogCapture log;
        PrefsStore store(dir.Path());
        if (!store.Values().empty()) return 1;
        if (!log.Contains("Permission denied")) return 2;
        if (!log.Contains("chmod") || !log.Contains("chown")) return 3;  // says how to fix it
        store.SetString("DataUserSave", R"({"coins":30})");
        if (store.Flush()) return 4;  // a run that could not read must not write defaults over the file
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::chmod((dir.Path() / "prefs.json").c_str(), 0644);
    EXPECT_EQ(ReadBytes(dir.Path() / "prefs.json"), saved) << "the unreadable file stays where it was";
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.corrupt-").empty());
}

// After a run under sudo the folder and its lock file belong to root: the player's next run reads
// the saved game, says how to give the folder back, and saves nothing rather than failing every save.
TEST(StoreSafety, AFolderThePlayerCannotWriteIsReadAndNotSaved) {
    TempFolder dir;
    const fs::path folder = dir.Path() / "data";
    {
        PrefsStore store(folder);
        store.SetString("DataUserSave", R"({"coins":777})");
        ASSERT_TRUE(store.Flush());
    }
    const std::string saved = ReadBytes(folder / "prefs.json");
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(folder.c_str(), 0755);

    const int status = InChild([&] {
        if (::geteuid() == 0 && !BecomeOrdinaryUser()) return 77;
        if (::geteuid() == 0 || ::access(folder.c_str(), W_OK) == 0) return 77;  // the folder is still ours
        LogCapture log;
        PrefsStore store(folder);
        if (store.GetString("DataUserSave") != R"({"coins":777})") return 1;
        if (store.CanSave()) return 2;
        if (!log.Contains("chown")) return 3;
        store.SetString("DataUserSave", R"({"coins":30})");
        if (store.Flush()) return 4;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as a user without write access to the folder here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(folder / "prefs.json"), saved);
}

TEST(StoreSafety, AFileOverTheSizeCapIsSetAsideUnread) {
    TempFolder dir;
    // A well-formed store, only far too big: loading it would cost many times its size in memory.
    std::string big = R"({"DataUserSave":"{}","Junk":")";
    big.append(PrefsStore::kMaxFileBytes, 'x');
    big.append("\"}");
    WriteBytes(dir.Path() / "prefs.json", big);

    LogCapture log;
    PrefsStore store(dir.Path());
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(log.Contains("bigger than"));
    const auto aside = FilesStartingWith(dir.Path(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), big.size());
}

TEST(StoreSafety, UnknownKeysWithinTheCapAreKept) {
    TempFolder dir;
    WriteBytes(dir.Path() / "prefs.json", R"({"FromANewerVersion":"[1,2,3]","CheckPoint":"4"})");
    {
        PrefsStore store(dir.Path());
        store.SetString("CheckPoint", "5");
        ASSERT_TRUE(store.Flush());
    }
    PrefsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetString("FromANewerVersion"), "[1,2,3]");
    EXPECT_EQ(reopened.GetString("CheckPoint"), "5");
}

TEST(StoreSafety, ValuesThatAreNotStringsAreSalvagedKeyByKey) {
    TempFolder dir;
    WriteBytes(dir.Path() / "prefs.json",
               R"({"CheckPoint":7,"DataUserSave":{"coins":120,"boardList":[[1,0]]},"Flag":true,"Name":"kept"})");
    LogCapture log;
    PrefsStore store(dir.Path());
    EXPECT_EQ(store.GetString("CheckPoint"), "7");
    EXPECT_EQ(store.GetString("DataUserSave"), R"({"coins":120,"boardList":[[1,0]]})");
    EXPECT_EQ(store.GetString("Flag"), "true");
    EXPECT_EQ(store.GetString("Name"), "kept");
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.json.corrupt-").empty()) << "nothing was unreadable";
    EXPECT_TRUE(log.Contains("\"CheckPoint\""));
}

// With a file-size limit on the process, a save that would pass it fails like a save on a full disk:
// the game lives on, says so once, keeps the old file, and says so again when saving works.
TEST(StoreSafety, AFileSizeLimitFailsTheSaveInsteadOfKillingTheGame) {
    TempFolder dir;
    {
        PrefsStore store(dir.Path());
        store.SetString("k", "old");
        ASSERT_TRUE(store.Flush());
    }
    const int status = InChild([&] {
        PrefsStore store(dir.Path());
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{1024, limit.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 77;
        LogCapture log;
        for (int i = 0; i < 50; ++i) {
            store.SetString("k", std::string(4096, static_cast<char>('a' + i % 26)));
            if (store.Flush()) return 1;
        }
        if (log.Count("cannot save") != 1) return 2;  // once, not once per save
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("k", "new");
        if (!store.Flush()) return 3;
        if (!log.Contains("saving works again")) return 4;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot lower the file-size limit here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(PrefsStore(dir.Path()).GetString("k"), "new");
}

TEST(StoreSafety, SavesFailingForMinutesAreSaidOnceAMinuteAndTheirEndIsSaid) {
    SaveFailureReport::Clock::time_point now{};
    SaveFailureReport report("prefs.json", [&] { return now; });
    LogCapture log;
    for (int i = 0; i < 100; ++i) {
        report.Failed("No space left on device");
        now += std::chrono::milliseconds(100);
    }
    EXPECT_EQ(log.Count("cannot save"), 1);
    now += std::chrono::seconds(55);  // a minute after the first line
    report.Failed("No space left on device");
    EXPECT_EQ(log.Count("cannot save"), 2);
    EXPECT_TRUE(log.Contains("(100 more failed saves)"));
    report.Succeeded();
    report.Succeeded();
    EXPECT_EQ(log.Count("saving works again"), 1);
    EXPECT_TRUE(log.Contains("after 101 failed saves"));
    report.Failed("Permission denied");
    EXPECT_EQ(log.Count("cannot save"), 3) << "a new run of failures is said at once";
}

// The frame thread hands over snapshots faster than a disk takes them; the writer may skip some,
// but the newest always lands, and destroying the store waits for it.
TEST(StoreSafety, ABurstOfCommitsEndsWithTheNewestOnDisk) {
    TempFolder dir;
    {
        PrefsStore store(dir.Path());
        for (int i = 0; i <= 300; ++i) {
            store.SetString("count", std::to_string(i));
            store.SetString("value", std::string(static_cast<std::size_t>(i) * 97, 'v'));
            store.Commit();
        }
        EXPECT_EQ(store.CommitCount(), 301u);
        EXPECT_FALSE(store.IsDirty());
    }
    PrefsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetString("count"), "300");
    EXPECT_EQ(reopened.GetString("value").size(), 300u * 97);
}

}  // namespace
}  // namespace engine
