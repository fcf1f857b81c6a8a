// The real program under the faults a player's machine has: killed at any moment while it saves,
// started twice on one data folder, saving onto a full disk. Each run is the built game itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/JsonRecord.h"
#include "support/TempFolder.h"

extern char** environ;

namespace apptest {
namespace {

namespace fs = std::filesystem;
using Floors = std::vector<std::vector<int>>;
using engine::JsonRecord::Json;

// A started game; its output goes to a file.
class Game {
public:
    Game(std::vector<std::string> args, const fs::path& output) {
        args.insert(args.begin(), BRICKFALL_PROGRAM);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&mPid, argv[0], &files, nullptr, argv.data(), environ) != 0) mPid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Game() {
        if (mPid > 0 && !mDone) Kill();
    }
    bool Started() const { return mPid > 0; }
    // The wait status.
    int Wait() {
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mDone = true;
        return status;
    }
    int Kill() {
        ::kill(mPid, SIGKILL);
        return Wait();
    }

private:
    pid_t mPid = -1;
    bool mDone = false;
};

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

class Reliability : public ::testing::Test {
protected:
    int RunToEnd(const std::vector<std::string>& args) {
        Game game(args, mOutput);
        EXPECT_TRUE(game.Started());
        return ExitCode(game.Wait());
    }
    std::string Output() const { return testsupport::ReadBytes(mOutput); }
    // When the store file was last replaced; none before the first save.
    std::optional<fs::file_time_type> StoreWritten() const {
        std::error_code ec;
        const auto time = fs::last_write_time(mData / "prefs.json", ec);
        return ec ? std::nullopt : std::optional(time);
    }
    void ClearOutput() { fs::remove(mOutput); }

    // The store as the next run would find it: one JSON object of strings, with the saved game's
    // floors and their values side by side. Returns the number of saved floors, -1 when broken.
    int CheckedSavedFloors(const fs::path& folder) {
        const Json file = Json::parse(testsupport::ReadBytes(folder / "prefs.json"), nullptr, false);
        if (!file.is_object()) return -1;
        for (const auto& [key, value] : file.items()) {
            if (!value.is_string()) return -1;
        }
        if (!file.contains("DataUserSave")) return 0;
        struct UserSave {
            int coins = 0;
            int bestScore = 0;
            int ballNum = 0;
            Floors boardList;
        } user;
        Json userJson = Json::parse(file["DataUserSave"].get<std::string>(), nullptr, false);
        if (!userJson.is_object() || !userJson.contains("boardList")) return -1;
        if (!engine::JsonRecord::FromJson(userJson["boardList"], user.boardList)) return -1;
        Floors values;
        if (file.contains("BoardValues") &&
            !engine::JsonRecord::FromText(file["BoardValues"].get<std::string>(), values)) {
            return -1;
        }
        // A saved game's values belong to its floors: the two move together or not at all.
        if (!user.boardList.empty() && values.size() != user.boardList.size()) {
            ADD_FAILURE() << user.boardList.size() << " floors saved with " << values.size() << " floors of values";
            return -1;
        }
        return static_cast<int>(user.boardList.size());
    }

    testsupport::TempFolder mTemp;
    fs::path mData = mTemp.Path() / "data";
    fs::path mOutput = mTemp.Path() / "output.txt";
};

TEST_F(Reliability, AGameKilledWhileItSavesAlwaysLeavesAStoreThatResumes) {
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> waitMs(0, 100);
    int resumedGames = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        {
            const auto before = StoreWritten();
            Game game({"--headless", "--autoplay", "--frames", "100000000", "--seed", std::to_string(round),
                       "--data-dir", mData.string()},
                      mOutput);
            ASSERT_TRUE(game.Started());
            // Once the game has saved, it saves on: the kill lands somewhere in that stream, however
            // fast or slow this machine starts a game.
            for (int i = 0; i < 5000 && StoreWritten() == before; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
            game.Kill();
        }
        ASSERT_TRUE(fs::exists(mData / "prefs.json"));
        const int floors = CheckedSavedFloors(mData);
        ASSERT_GE(floors, 0) << testsupport::ReadBytes(mData / "prefs.json");
        for (const auto& entry : fs::directory_iterator(mData)) {
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
        }
        // The next start picks the saved game up where it was, once the player has gone from home into
        // the endless game (the bot does so as soon as home shows). Informational lines reach the
        // terminal with --verbose.
        ClearOutput();
        ASSERT_EQ(RunToEnd({"--headless", "--verbose", "--autoplay", "--frames", "200", "--data-dir", mData.string()}),
                  0)
            << Output();
        EXPECT_NE(Output().find("Last time boardList.Count = " + std::to_string(floors)), std::string::npos)
            << Output();
        if (floors > 0) ++resumedGames;
    }
    EXPECT_GT(resumedGames, 0) << "the kills landed while games were saved";
}

TEST_F(Reliability, ASecondGameOnTheSameFolderIsRefusedOrRunsWithoutSaving) {
    Game first({"--headless", "--autoplay", "--frames", "100000000", "--data-dir", mData.string()}, mOutput);
    ASSERT_TRUE(first.Started());
    for (int i = 0; i < 500 && !fs::exists(mData / "prefs.json"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(mData / "prefs.json"));

    const fs::path secondOutput = mTemp.Path() / "second.txt";
    {
        Game second({"--headless", "--frames", "30", "--data-dir", mData.string()}, secondOutput);
        EXPECT_NE(ExitCode(second.Wait()), 0);
        const std::string said = testsupport::ReadBytes(secondOutput);
        EXPECT_NE(said.find("is in use by another brickfall"), std::string::npos) << said;
        EXPECT_EQ(said.find("ran 30 frames"), std::string::npos) << "refused before anything started";
    }
    {
        Game second({"--headless", "--verbose", "--no-save", "--frames", "30", "--data-dir", mData.string()},
                    secondOutput);
        EXPECT_EQ(ExitCode(second.Wait()), 0) << testsupport::ReadBytes(secondOutput);
        EXPECT_NE(testsupport::ReadBytes(secondOutput).find("ran 30 frames"), std::string::npos);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.Kill();
    EXPECT_GE(CheckedSavedFloors(mData), 0);
    // With the first game gone, the folder is free again.
    ClearOutput();
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "5", "--data-dir", mData.string()}), 0) << Output();
}

// A small tmpfs is the full disk; it can only be mounted where the tests run with mount rights. It
// holds one run's files (the level database alone takes 232 KB, in 4 KB pages) with room to spare,
// so a run on it once freed finds space for its saves.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : mPath(where) {
        fs::create_directories(mPath);
        mMounted = ::mount("tmpfs", mPath.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallDisk() {
        if (mMounted) ::umount2(mPath.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mMounted; }
    // Writes until the disk takes no more.
    void Fill() {
        std::FILE* filler = std::fopen((mPath / "filler").c_str(), "w");
        const std::string block(4096, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
    }
    void Free() { fs::remove(mPath / "filler"); }

private:
    fs::path mPath;
    bool mMounted = false;
};

TEST_F(Reliability, AFullDiskFailsSavesQuietlyAndKeepsTheLastGoodStore) {
    SmallDisk disk(mTemp.Path() / "disk");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "full-disk case not run: cannot mount a small tmpfs here (needs root with mount rights)";
    }
    const std::string folder = (mTemp.Path() / "disk" / "data").string();
    ASSERT_EQ(RunToEnd({"--headless", "--autoplay", "--frames", "600", "--data-dir", folder}), 0) << Output();
    const std::string before = testsupport::ReadBytes(fs::path(folder) / "prefs.json");
    ASSERT_GE(CheckedSavedFloors(folder), 0);

    disk.Fill();
    ClearOutput();
    EXPECT_EQ(RunToEnd({"--headless", "--autoplay", "--frames", "3000", "--data-dir", folder}), 0) << Output();
    const std::string said = Output();
    std::size_t complaints = 0;
    for (std::size_t at = said.find("cannot save"); at != std::string::npos; at = said.find("cannot save", at + 1)) {
        ++complaints;
    }
    EXPECT_GE(complaints, 1u) << said;
    EXPECT_LE(complaints, 2u) << "said once, not once per save:\n" << said;
    EXPECT_EQ(testsupport::ReadBytes(fs::path(folder) / "prefs.json"), before) << "the last good store is kept";

    disk.Free();
    ClearOutput();
    EXPECT_EQ(RunToEnd({"--headless", "--autoplay", "--frames", "600", "--data-dir", folder}), 0) << Output();
    EXPECT_EQ(Output().find("cannot save"), std::string::npos) << Output();
    EXPECT_GE(CheckedSavedFloors(folder), 0);
}

}  // namespace
}  // namespace apptest
