// The program as a player or a script starts it: the command line, and whole headless runs that
// leave the saved game in the data folder for the next run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

using brickfall::CommandLine;

TEST(CommandLine, ReadsEveryOptionAndRejectsWhatItCannotUse) {
    // The folders named must be usable: the data folder may be missing (it is made), the assets must be there.
    testsupport::TempFolder assets;
    const std::string data = (assets.Path() / "d").string();
    const CommandLine all = CommandLine::Parse({"--headless",
                                                "--frames",
                                                "120",
                                                "--seed",
                                                "7",
                                                "--data-dir",
                                                data,
                                                "--assets-dir",
                                                assets.Path().string(),
                                                "--screenshot",
                                                "s.png",
                                                "--autoplay",
                                                "--no-save",
                                                "--screen-size",
                                                "720x1600",
                                                "--renderer",
                                                "software",
                                                "--input-script",
                                                "in.txt",
                                                "--mode",
                                                "oneshot",
                                                "--record-input",
                                                "out.txt",
                                                "--verbose",
                                                "--services",
                                                "http://127.0.0.1:1/settings",
                                                "--mode",
                                                "oneshot",
                                                "--today",
                                                "2020-02-29",
                                                "--services",
                                                "http://127.0.0.1:1/settings",
                                                "--deliver-notifications",
                                                "--maker",
                                                "http://127.0.0.1:8765",
                                                "--offline",
                                                "--fullscreen"});
    EXPECT_TRUE(all.error.empty()) << all.error;
    EXPECT_EQ(all.fullscreen, true);
    EXPECT_EQ(CommandLine::Parse({"--fullscreen", "--windowed"}).fullscreen, false) << "the last one says";
    EXPECT_FALSE(CommandLine::Parse({}).fullscreen.has_value()) << "neither: the stored choice";
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 120);
    ASSERT_TRUE(all.seed.has_value());
    EXPECT_EQ(*all.seed, 7u);
    EXPECT_EQ(all.dataDir, data);
    EXPECT_EQ(all.assetsDir, assets.Path().string());
    EXPECT_EQ(all.screenshot, "s.png");
    EXPECT_TRUE(all.autoplay);
    EXPECT_EQ(all.inputScript, "in.txt");
    EXPECT_EQ(all.recordInput, "out.txt");
    EXPECT_TRUE(all.verbose);
    EXPECT_TRUE(all.noSave);
    EXPECT_EQ(all.screenWidth, 720);
    EXPECT_EQ(all.screenHeight, 1600);
    EXPECT_EQ(all.servicesUrl, "http://127.0.0.1:1/settings");
    EXPECT_EQ(all.makerUrl, "http://127.0.0.1:8765");
    EXPECT_TRUE(all.offline);
    EXPECT_FALSE(CommandLine::Parse({}).offline);
    EXPECT_FALSE(all.artSheet);
    EXPECT_EQ(all.mode, "oneshot");
    EXPECT_EQ(all.today, "2020-02-29");
    EXPECT_EQ(all.renderer, engine::RendererChoice::Software);
    EXPECT_TRUE(all.deliverNotifications);
    EXPECT_FALSE(CommandLine::Parse({}).deliverNotifications);
    EXPECT_EQ(CommandLine::Parse({}).renderer, engine::RendererChoice::Auto);
    EXPECT_EQ(CommandLine::Parse({"--renderer", "gpu"}).renderer, engine::RendererChoice::Gpu);
    EXPECT_EQ(CommandLine::Parse({}).frames, -1) << "no --frames: run until quit";

    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--frames", "abc"}, "--frames takes a whole number of frames, not 'abc'"},
        {{"--frames", "-5"}, "--frames takes a whole number of frames, not '-5'"},
        {{"--frames", "12x"}, "--frames takes a whole number of frames, not '12x'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--headless", "--data-dir"}, "--data-dir needs a value"},
        {{"--input-script"}, "--input-script needs a value"},
        {{"--window"}, "unknown option '--window'"},
        {{"--mode", "weekly"}, "--mode takes endless, oneshot or daily, not 'weekly'"},
        {{"--today", "2019-02-29"},
         "--today takes a date YYYY-MM-DD from 1970 to 9999, like 2019-03-15, not '2019-02-29'"},
        {{"--renderer", "opengl"}, "--renderer takes auto, gpu or software, not 'opengl'"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--services", "file:///etc/passwd"},
         "--services takes an http:// or https:// address, not 'file:///etc/passwd'"},
        {{"--maker", "127.0.0.1:8765"}, "--maker takes an http:// or https:// address, not '127.0.0.1:8765'"},
        {{"--maker"}, "--maker needs a value"},
        {{"--no-save"}, "--no-save runs only with --headless"},
        {{"--screen-size", "720"},
         "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '720'"},
        {{"--screen-size", "720x"},
         "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '720x'"},
        {{"--screen-size", "0x1280"},
         "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '0x1280'"},
        {{"--screen-size", "720x99999"},
         "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '720x99999'"},
        {{"--screen-size", "-720x1280"},
         "--screen-size takes WIDTHxHEIGHT in pixels from 16 to 8192, like 720x1280, not '-720x1280'"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(CommandLine::Parse(c.args).error, c.error);
    }
}

// Options that name something the game cannot use are refused with a clear word and a non-zero exit
// before anything starts: no window, no log file, no store.
TEST(CommandLine, RefusesFoldersAndFilesItCannotUseBeforeAnythingStarts) {
    testsupport::TempFolder temp;
    const std::string file = (temp.Path() / "a-file").string();
    // A plain file stands where a folder is expected. It serves for the data folder, for a path
    // below it and for the assets folder.
    testsupport::WriteBytes(file, "not a folder");
    const std::string missing = (temp.Path() / "no-such-folder").string();
    const struct {
        std::vector<std::string> args;
        std::string error;
    } refused[] = {
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--data-dir", file}, "--data-dir " + file + " is a file, not a folder"},
        {{"--data-dir", file + "/brickfall"},
         "--data-dir " + file + "/brickfall is below " + file + ", which is a file"},
        {{"--assets-dir", missing}, "--assets-dir " + missing + " does not exist"},
        {{"--assets-dir", file}, "--assets-dir " + file + " is a file, not a folder"},
        {{"--assets-dir", ""}, "--assets-dir needs a folder, not an empty name"},
        {{"--screenshot", ""}, "--screenshot needs a file name, not an empty name"},
        {{"--headless", "--frames", "0", "--screenshot", "f.png"},
         "--screenshot needs at least one frame to draw; --frames 0 draws none"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine cl = CommandLine::Parse(c.args);
        EXPECT_EQ(cl.error, c.error);
        // Refusing must leave no trace: the folder named below the file was not created.
        EXPECT_FALSE(std::filesystem::exists(file + "/brickfall"));
        // If the parser wrongly accepted the arguments, the check above has failed already.
        // Starting the program with them would then launch a real game.
        if (cl.error.empty()) continue;
        // The program itself turns the refusal into a non-zero exit and says why on stderr.
        std::vector<std::string> argv = {BRICKFALL_PROGRAM};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string command;
        // Single quotes let an empty name reach the program as an empty argument instead of
        // vanishing. They also mean that no argument may itself contain a single quote.
        for (const auto& a : argv) command += "'" + a + "' ";
        const std::string errors = (temp.Path() / "stderr.txt").string();
        const int status = std::system((command + ">/dev/null 2>" + errors).c_str());
        // Both conditions are needed: a crash also gives a status other than zero, but is no
        // orderly refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        EXPECT_NE(testsupport::ReadBytes(errors).find(c.error), std::string::npos) << testsupport::ReadBytes(errors);
    }
    // The counterparts of two refusals: one frame is enough for a screenshot, and a missing folder
    // is refused for the assets but not for the data.
    EXPECT_TRUE(CommandLine::Parse({"--headless", "--frames", "1", "--screenshot", "f.png"}).error.empty());
    EXPECT_TRUE(CommandLine::Parse({"--data-dir", missing}).error.empty()) << "a missing data folder is made";
}

class HeadlessRun : public ::testing::Test {
protected:
    // windowed: in a window (of SDL's dummy video driver under the tests), paced at the real clock.
    int Run(std::vector<std::string> args, bool windowed = false) {
        if (!windowed) args.push_back("--headless");
        args.insert(args.end(), {"--data-dir", mFolder.Path().string()});
        const CommandLine cl = CommandLine::Parse(args);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
        return brickfall::RunGame(cl);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = mFolder.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Stored() const {
        std::ifstream in(mFolder.Path() / "prefs.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    testsupport::TempFolder mFolder;
};

TEST_F(HeadlessRun, RunsItsFramesSavesTheFirstFloorAndTheNextRunResumesIt) {
    const std::filesystem::path shot = mFolder.Path() / "shot.png";
    // Home shows after the loading screen's hundred ticks; the script taps its endless button.
    const std::string script = Write("enter.txt", "seed 7\n200 tap 360 520\n");
    {
        engine::LogCapture log;
        // The tap at frame 200 leaves 120 of the 320 frames for the board to come down and be
        // saved.
        ASSERT_EQ(Run({"--frames", "320", "--input-script", script, "--screenshot", shot.string()}), 0);
        EXPECT_TRUE(log.Contains("ran 320 frames"));
        EXPECT_TRUE(log.Contains("Last time boardList.Count = 0"));
    }
    std::ifstream png(shot, std::ios::binary);
    // A PNG file starts with a byte that is no letter, followed by "PNG", so the comparison begins
    // at the second byte.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The fresh board moved down to its first floor within the two seconds, and was saved there.
    const std::string stored = Stored();
    EXPECT_NE(stored.find("\"CheckPoint\": \"1\""), std::string::npos) << stored;
    // The board is JSON kept as a string inside prefs.json, so its quotes appear there with a
    // backslash in front. The two opening brackets show a list that holds at least one row.
    EXPECT_NE(stored.find("\\\"boardList\\\":[["), std::string::npos) << stored;
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() / "brickfall.log"));

    // The first capture ended with its block, so the lines found here belong to the second run.
    engine::LogCapture log;
    ASSERT_EQ(Run({"--frames", "320", "--input-script", script}), 0);
    EXPECT_TRUE(log.Contains("Last time boardList.Count = 1")) << "the second run picks up the saved game";
}

TEST_F(HeadlessRun, AScriptWithABadLineIsRefusedBeforeTheGameStarts) {
    // The first line is valid and the second is not. The whole script is refused, so not even the
    // good tap is played.
    const std::string script = Write("bad.txt", "200 tap 360 520\n210 jump 1 2\n");
    engine::LogCapture log;
    // An unusable script ends with code 2, unlike the missing display further down, which ends
    // with 1.
    EXPECT_EQ(Run({"--frames", "10", "--input-script", script}), 2);
    EXPECT_FALSE(log.Contains("ran ")) << "no frame ran";
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "prefs.json"));
}

// Runs the program in another folder while it lives: a script's screenshots go where it runs.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : mBefore(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(mBefore); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path mBefore;
};

TEST_F(HeadlessRun, AScriptWalksTheScreensAndWritesEachScreenshot) {
    const std::filesystem::path shots = mFolder.Path() / "shots";
    std::filesystem::create_directory(shots);
    const std::string script =
        Write("walk.txt", "200 screenshot home.png\n210 tap 360 1040\n260 screenshot options.png\n");
    const WorkingFolder there(shots);
    engine::LogCapture log;
    ASSERT_EQ(Run({"--frames", "270", "--input-script", script}), 0);
    EXPECT_TRUE(std::filesystem::exists(shots / "home.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "options.png"));
    EXPECT_TRUE(log.Contains("CurrentTopDialog = UIHome")) << "the tap opened the options over home";
}

// A script from someone else cannot write over a file: a screenshot whose name is taken, by a file or
// by a link to one elsewhere, is not written and the run ends with exit code 1 (the player's own
// --screenshot may replace its file).
TEST_F(HeadlessRun, AScriptsScreenshotIsOnlyEverANewFile) {
    const std::filesystem::path shots = mFolder.Path() / "shots", elsewhere = mFolder.Path() / "elsewhere.txt";
    std::filesystem::create_directory(shots);
    testsupport::WriteBytes(elsewhere, "not a picture");
    testsupport::WriteBytes(shots / "taken.png", "an earlier file");
    std::filesystem::create_symlink(elsewhere, shots / "link.png");
    const WorkingFolder there(shots);
    for (const char* name : {"taken.png", "link.png"}) {
        SCOPED_TRACE(name);
        const std::string script = Write("shoot.txt", std::string("20 screenshot ") + name + "\n");
        engine::LogCapture log;
        EXPECT_EQ(Run({"--frames", "30", "--input-script", script}), 1);
        EXPECT_TRUE(log.Contains(std::string("cannot write the screenshot ") + name));
    }
    EXPECT_EQ(testsupport::ReadBytes(shots / "taken.png"), "an earlier file");
    EXPECT_EQ(testsupport::ReadBytes(elsewhere), "not a picture");
    ASSERT_EQ(Run({"--frames", "30", "--screenshot", (shots / "taken.png").string()}), 0);
    EXPECT_EQ(testsupport::ReadBytes(shots / "taken.png").substr(1, 3), "PNG") << "the player's own choice";
}

// An `expect` line checks what is on top once its frame has run; the first that does not hold ends
// the run there, with exit code 1 and one line naming the script's line, the screen it wanted and the
// one it found. A tap that misses the options button is such a step.
TEST_F(HeadlessRun, AnExpectationThatDoesNotHoldEndsTheRunAtItsFrameWithOneLineSayingWhy) {
    const struct {
        const char* optionsTap;
        int exitCode;
        const char* said;  // on stderr
        const char* ran;
    } cases[] = {
        {"210 tap 360 1040", 0, "", "ran 400 frames"},
        {"210 tap 360 1200", 1, " line 4: expected UIOption, found UIHome\n", "ran 260 frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.optionsTap);
        const std::string script = Write("walk.txt", std::string("30 expect UILoadingScene\n200 expect UIHome\n") +
                                                         c.optionsTap + "\n260 expect UIOption\n");
        const std::string data = (mFolder.Path() / "data").string(), errors = (mFolder.Path() / "stderr.txt").string();
        std::filesystem::remove_all(data);
        const std::string command = std::string("'") + BRICKFALL_PROGRAM + "' --headless --frames 400 --data-dir '" +
                                    data + "' --input-script '" + script + "' >/dev/null 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        const std::string said = testsupport::ReadBytes(errors);
        EXPECT_EQ(said, *c.said ? "brickfall: " + script + c.said : "");
        EXPECT_NE(testsupport::ReadBytes(data + "/brickfall.log").find(c.ran), std::string::npos);
    }
}

// Headless there is no window and no move to the background; a script's window lines stand for the
// window minimised and restored, and the analytics back-ends hear the pause and the resume.
TEST_F(HeadlessRun, AScriptedMinimiseAndRestorePauseAndResumeTheAnalytics) {
    auto pauseCalls = [&] {
        std::string calls;
        std::istringstream text(testsupport::ReadBytes(mFolder.Path() / "analytics.log"));
        for (std::string line; std::getline(text, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["backend"] == "umeng" && (entry["call"] == "onPause" || entry["call"] == "onResume")) {
                calls += entry["call"].get<std::string>() + " ";
            }
        }
        return calls;
    };
    ASSERT_EQ(Run({"--frames", "400"}), 0);
    EXPECT_EQ(pauseCalls(), "onResume ") << "the start-up's resume only";
    std::filesystem::remove(mFolder.Path() / "analytics.log");
    const std::string script = Write("away.txt", "300 window minimise\n330 window minimise\n360 window restore\n");
    ASSERT_EQ(Run({"--frames", "400", "--input-script", script}), 0);
    EXPECT_EQ(pauseCalls(), "onResume onPause onResume ");
}

// The back key on home opens the quit window; its Exit ends the run there, the game saved, while
// "Play on" keeps it going to its last frame.
TEST_F(HeadlessRun, ExitInTheQuitWindowEndsTheRunWithTheGameSaved) {
    const struct {
        const char* tap;
        const char* ran;
    } cases[] = {
        {"250 tap 495 790", "ran 251 frames"},  // Exit: pressed, released a frame later, and the loop ends
        {"250 tap 225 790", "ran 600 frames"},  // Play on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        std::filesystem::remove(mFolder.Path() / "prefs.json");
        const std::string script =
            Write("quit.txt", std::string("200 key back\n240 expect UIQuitWindow\n") + c.tap + "\n");
        engine::LogCapture log;
        ASSERT_EQ(Run({"--frames", "600", "--input-script", script}), 0);
        EXPECT_TRUE(log.Contains(c.ran));
        const std::string stored = Stored();
        EXPECT_NE(stored.find("\\\"apptimes\\\":1"), std::string::npos) << stored;
    }
}

// F11 and Alt+Enter switch the window; the last switch is the next start's choice, and --fullscreen
// or --windowed choose for one run without changing it.
class WindowedRun : public HeadlessRun {};

TEST_F(WindowedRun, TheFullScreenSwitchIsRememberedAndTheCommandLineChoosesForOneRun) {
    const std::string f11 = Write("f11.txt", "10 key f11\n"), altEnter = Write("alt.txt", "10 key alt+enter\n");
    constexpr const char* kOpens = "the window opens on the desktop's full screen";
    const struct {
        std::vector<std::string> args;
        bool opensFullscreen;
        const char* switched;  // the log line of the switch, if any
        const char* stored;
    } runs[] = {
        {{"--frames", "20", "--input-script", f11}, false, "the window fills the screen", "1"},
        {{"--frames", "5"}, true, nullptr, "1"},
        {{"--frames", "5", "--windowed"}, false, nullptr, "1"},
        {{"--frames", "20", "--input-script", altEnter}, true, "the window is a window again", "0"},
        {{"--frames", "5"}, false, nullptr, "0"},
        {{"--frames", "5", "--fullscreen"}, true, nullptr, "0"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.args.back());
        engine::LogCapture log;
        ASSERT_EQ(Run(r.args, true), 0);
        EXPECT_EQ(log.Contains(kOpens), r.opensFullscreen);
        EXPECT_TRUE(!r.switched || log.Contains(r.switched)) << r.switched;
        EXPECT_NE(Stored().find(std::string("\"Fullscreen\": \"") + r.stored + "\""), std::string::npos) << Stored();
    }
}

TEST_F(HeadlessRun, ARecordedGameReplaysFrameForFrame) {
    // Home, the endless game, two volleys: recorded as they are played, then replayed from the record.
    const std::string played =
        Write("played.txt", "seed 11\n200 tap 360 520\n300 drag 360 640 300 500 4\n520 drag 360 640 420 520 4\n");
    const std::filesystem::path record = mFolder.Path() / "record.txt";
    const std::filesystem::path first = mFolder.Path() / "first.png", second = mFolder.Path() / "second.png";
    // The script sets the seed and the run writes down the input it receives, so the record can
    // stand in for the script afterwards.
    ASSERT_EQ(Run({"--frames", "700", "--input-script", played, "--record-input", record.string(), "--screenshot",
                   first.string()}),
              0);
    const std::string storedFirst = Stored();
    // Without this the replay would resume the first run's saved game instead of starting as a new
    // player, and the two could not match.
    std::filesystem::remove(mFolder.Path() / "prefs.json");
    // The replay gets no --seed: the seed has to come from the record.
    ASSERT_EQ(Run({"--frames", "700", "--input-script", record.string(), "--screenshot", second.string()}), 0);
    EXPECT_EQ(Stored(), storedFirst) << "the same saved game";
    // Rules out a false match, since two empty files would compare equal in the next check.
    EXPECT_FALSE(testsupport::ReadBytes(first).empty());
    EXPECT_EQ(testsupport::ReadBytes(first), testsupport::ReadBytes(second)) << "the same last frame";
    const std::string text = testsupport::ReadBytes(record);
    EXPECT_NE(text.find("seed 11\n"), std::string::npos) << text;
    // The record holds the raw presses, not the script's words: the tap at 200 becomes a down at
    // 200 and an up at 201.
    EXPECT_NE(text.find("200 down 360 520\n201 up 360 520\n"), std::string::npos) << text;
}

TEST_F(HeadlessRun, ASelfPlayedGameRecordedReplaysWithoutTheBot) {
    // The bot taps home's endless button and the guide away, then aims and fires: all through input.
    const std::filesystem::path record = mFolder.Path() / "bot.txt";
    const std::filesystem::path first = mFolder.Path() / "bot.png", second = mFolder.Path() / "replay.png";
    // Here the seed comes from the command line and the moves from the bot, so no script is
    // involved in the first run.
    ASSERT_EQ(Run({"--frames", "3000", "--seed", "5", "--autoplay", "--record-input", record.string(), "--screenshot",
                   first.string()}),
              0);
    const std::string storedFirst = Stored();
    // As in the test above, the replay must start without the saved game.
    std::filesystem::remove(mFolder.Path() / "prefs.json");
    // Neither --autoplay nor --seed is given, so an equal result shows that the record holds all
    // the bot did.
    ASSERT_EQ(Run({"--frames", "3000", "--input-script", record.string(), "--screenshot", second.string()}), 0);
    EXPECT_EQ(Stored(), storedFirst);
    // Equal results would mean little if the bot had got stuck on the home screen; a stored board
    // shows that it really played.
    EXPECT_NE(storedFirst.find("\\\"boardList\\\":[["), std::string::npos) << "the bot played floors: " << storedFirst;
    EXPECT_EQ(testsupport::ReadBytes(first), testsupport::ReadBytes(second));
}

TEST_F(HeadlessRun, TheDailyBotWinsTodayFromTheCalendarAndTheDayIsStoredComplete) {
    // From home the bot opens the calendar, plays the fifth of January (today) and collects the win.
    ASSERT_EQ(Run({"--frames", "6000", "--seed", "3", "--today", "2019-01-05", "--autoplay", "--mode", "daily"}), 0);
    const std::string stored = Stored();
    // The search for the rewards starts at this position, so an entry of the same name earlier in
    // the file cannot match. The text looked for has four zeros for the first to the fourth of
    // January and then a 1 for the fifth.
    const std::size_t calendar = stored.find("\"DataCalendar\"");
    ASSERT_NE(calendar, std::string::npos) << stored;
    // January 2019 is the first page; its fifth entry is the fifth of January.
    EXPECT_NE(stored.find("\\\"dateReward\\\":[[0,0,0,0,1,", calendar), std::string::npos) << stored;
    // The win's 25 coins were paid on top of the 30 a new player starts with.
    const std::string coinsKey = "\\\"coins\\\":";
    // The number follows the key directly, and stoi stops at the first character that is no digit.
    const std::size_t coins = stored.find(coinsKey);
    ASSERT_NE(coins, std::string::npos) << stored;
    // 30 + 25 = 55 is the least that must be there; the comparison leaves room for further coins.
    EXPECT_GE(std::stoi(stored.substr(coins + coinsKey.size())), 55) << stored;
}

// Without a display a window cannot open: the program says so and stops instead of running unseen.
TEST(Program, WithoutADisplayAndWithoutHeadlessItStops) {
    // The flag keeps a variable that was not set apart from one set to an empty text. The value is
    // a copy, because the pointer from getenv may not survive the unsetenv.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? v : "", v != nullptr});
        unsetenv(name);
    }
    testsupport::TempFolder folder;
    engine::LogCapture log;
    const int code = brickfall::RunGame(CommandLine::Parse({"--frames", "5", "--data-dir", folder.Path().string()}));
    // The variables are restored before the results are checked, so later tests in this process
    // find their environment whatever the outcome. Those that were not set simply stay unset.
    for (const Saved& s : saved) {
        if (s.set) setenv(s.name, s.value.c_str(), 1);
    }
    // The 1 comes from the missing display: the arguments are valid, and --headless is left out on
    // purpose.
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(log.Contains("ran ")) << "no frame ran";
}

TEST_F(HeadlessRun, DrawsItsScreenshotAtTheScreenSizeAskedFor) {
    const std::filesystem::path shot = mFolder.Path() / "tall.png";
    ASSERT_EQ(Run({"--frames", "10", "--screen-size", "720x1600", "--screenshot", shot.string()}), 0);
    std::ifstream png(shot, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // name, then width and height with 4 each.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first. The width 720 is 00 00 02 D0, which gives 2
    // * 256 + 208.
    auto bigEndian = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 720) << "the width in the PNG header";
    EXPECT_EQ(bigEndian(20), 1600) << "the height in the PNG header";
}

// Three sources in turn: without an address the bundled settings serve, with one the server's
// reply is taken and cached, and a later run without an address uses that copy. The number of
// ad_opts tells them apart: 6 bundled, 2 from the server.
TEST_F(HeadlessRun, PlaysOfflineFromTheBundledSettingsAndOnlineCachesTheServersOnes) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run({"--frames", "60"}), 0);
        EXPECT_TRUE(log.Contains("remote settings: no address; serving the bundled defaults"));
        EXPECT_TRUE(log.Contains("ad_opts count: 6"));
    }
    const std::string analytics = testsupport::ReadBytes(mFolder.Path() / "analytics.log");
    EXPECT_NE(analytics.find(R"("backend":"umeng","call":"init")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("backend":"facebook","call":"init")"), std::string::npos) << analytics;

    // The server gives the same reply to any request, so the test does not depend on the path or
    // the query the game sends.
    testsupport::LoopbackServer server([](const testsupport::LoopbackServer::Request&) {
        return testsupport::LoopbackServer::Reply{200, R"({"ad_opts":"banner_on=1;full_on=1"})", 0};
    });
    // The game does not wait for the reply: a run may end before it came. A few runs of ten seconds
    // of game time each leave it plenty of time to.
    bool served = false;
    // Ends with the first run that received the settings, or after five attempts, so a reply that
    // does not come fails the check below instead of looping on.
    for (int run = 0; run < 5 && !served; ++run) {
        engine::LogCapture log;
        ASSERT_EQ(Run({"--frames", "600", "--services", server.Url("/settings")}), 0);
        served = log.Contains("remote settings: 1 values from the server");
    }
    EXPECT_TRUE(served);
    // The cache holds the server's text unchanged, byte for byte.
    EXPECT_EQ(testsupport::ReadBytes(mFolder.Path() / "remote-settings.json"),
              R"({"ad_opts":"banner_on=1;full_on=1"})");
    engine::LogCapture log;
    // The address is left out again, so the values can come from the cached copy although the
    // server still runs.
    ASSERT_EQ(Run({"--frames", "10"}), 0);
    EXPECT_TRUE(log.Contains("remote settings: 1 values from the cached copy"));
    EXPECT_TRUE(log.Contains("ad_opts count: 2"));
}

}  // namespace
}  // namespace apptest
