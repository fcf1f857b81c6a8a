// The reminders outside the game: a run of the game leaves its schedule in the data folder, and
// `brickfall --deliver-notifications` delivers what is due from it, keeps the rest, and never fights a
// running game over the file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/store/FolderLock.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

namespace schedule = engine::NotificationSchedule;

// What one run of the program left behind. The exit code stays -1 when the program did not exit by
// itself, for example when a signal ended it, so such a run can't pass for a clean 0.
struct Delivery {
    int exitCode = -1;
    std::string out, err;
};

// The data folder is a subfolder of the temporary one and is not made up front, so a test can also
// run the program where no folder exists. The captured output lies beside it, never in it.
class DeliverNotifications : public ::testing::Test {
protected:
    // Runs the built program through the shell and waits for it to end. Each call overwrites the
    // two output files, so a Delivery holds the text of its own run only.
    Delivery Deliver() {
        const std::string out = (mTemp.Path() / "out.txt").string(), err = (mTemp.Path() / "err.txt").string();
        const std::string command = std::string("'") + BRICKFALL_PROGRAM +
                                    "' --deliver-notifications --headless --data-dir '" + Data().string() + "' >" +
                                    out + " 2>" + err;
        const int status = std::system(command.c_str());
        Delivery d;
        // std::system returns a wait status, not the exit code, and WEXITSTATUS means something
        // only once WIFEXITED holds.
        d.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        d.out = testsupport::ReadBytes(out);
        d.err = testsupport::ReadBytes(err);
        return d;
    }
    std::filesystem::path Data() const { return mTemp.Path() / "data"; }
    std::filesystem::path File() const { return Data() / schedule::kFileName; }
    void WriteSchedule(const std::vector<engine::LocalNotification>& entries) const {
        std::filesystem::create_directories(Data());
        testsupport::WriteBytes(File(), schedule::Write(entries));
    }
    static std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

    testsupport::TempFolder mTemp;
};

TEST_F(DeliverNotifications, AGameRunLeavesItsRemindersAndTheDueOnesAreDeliveredWhileTheGameIsClosed) {
    const brickfall::CommandLine run =
        brickfall::CommandLine::Parse({"--headless", "--frames", "60", "--data-dir", Data().string()});
    ASSERT_EQ(brickfall::RunGame(run), 0);
    schedule::Parsed left = schedule::Load(Data());
    ASSERT_TRUE(left.readable) << left.problem;
    ASSERT_EQ(left.entries.size(), 6u) << "the bundled plan: six reminders from 24 to 600 hours";
    EXPECT_EQ(left.entries.front().id, 24);
    EXPECT_EQ(left.entries.back().id, 600);
    // Fire times are in seconds. The game took its time a little before Now() is read here, hence
    // the tolerance of 120 seconds around 86400 from now.
    EXPECT_NEAR(static_cast<double>(left.entries.front().fireTime), static_cast<double>(Now() + 24 * 3600), 120);

    // One of them is due by now (its time has passed), the others are not.
    left.entries.front().fireTime = Now() - 60;
    const std::string dueText = left.entries.front().text;
    WriteSchedule(left.entries);
    const Delivery d = Deliver();
    EXPECT_EQ(d.exitCode, 0) << d.err;
    EXPECT_EQ(d.out, "brickfall: notification 24 delivered: " + dueText + "\n");
    const schedule::Parsed after = schedule::Load(Data());
    ASSERT_EQ(after.entries.size(), 5u);
    EXPECT_EQ(after.entries.front().id, 72) << "the delivered one left, the future ones stay";

    // This run reads the schedule as the first delivery left it: five entries, all still in the
    // future.
    const Delivery again = Deliver();
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "") << "nothing is delivered twice";
}

TEST_F(DeliverNotifications, ARepeatingReminderMovesToItsNextDay) {
    // Read once, so the expected next time below is exact however long the program takes to start.
    const std::int64_t due = Now() - 30;
    WriteSchedule({{1, "Brickfall", "daily", due, 86400, 1, {}}});
    const Delivery d = Deliver();
    EXPECT_EQ(d.exitCode, 0) << d.err;
    EXPECT_EQ(d.out, "brickfall: notification 1 delivered: daily\n");
    const schedule::Parsed after = schedule::Load(Data());
    ASSERT_EQ(after.entries.size(), 1u);
    // The next time counts from the planned one, not from the delivery: due 30 seconds ago with a
    // repeat of 86400 gives about 86370 seconds from now.
    EXPECT_EQ(after.entries[0].fireTime, due + 86400);
}

TEST_F(DeliverNotifications, WhileAGameRunsOnTheFolderItDoesNothingAndSaysNothing) {
    // The entry is 60 seconds overdue, so only the held lock can keep it from being delivered.
    WriteSchedule({{24, "Brickfall", "due", Now() - 60, 0, 1, {}}});
    const std::string before = testsupport::ReadBytes(File());
    // Held by this process until the test ends, while Deliver() starts a separate one that finds
    // the folder taken.
    const engine::FolderLock game(Data());  // what a running game holds
    ASSERT_TRUE(game.Held());
    const Delivery d = Deliver();
    EXPECT_EQ(d.exitCode, 0);
    EXPECT_EQ(d.out, "");
    EXPECT_EQ(d.err, "");
    EXPECT_EQ(testsupport::ReadBytes(File()), before) << "the running game delivers it";
}

TEST_F(DeliverNotifications, ABrokenScheduleIsKeptAsideAndAMissingFolderIsNoError) {
    const Delivery none = Deliver();
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_FALSE(std::filesystem::exists(Data())) << "nothing is made where the game never ran";

    std::filesystem::create_directories(Data());
    // The escape ends at the g, which is no hex digit, so the text starts with the single byte 1.
    testsupport::WriteBytes(File(), "\x01garbage{");
    const Delivery d = Deliver();
    EXPECT_EQ(d.exitCode, 0);
    EXPECT_NE(d.err.find("is unusable (not a JSON object); kept as "), std::string::npos) << d.err;
    const schedule::Parsed after = schedule::Load(Data());
    EXPECT_TRUE(after.readable);
    EXPECT_TRUE(after.entries.empty());
    // Only the start of the name is matched, as the rest is chosen when the file is set aside.
    const auto aside = testsupport::FilesStartingWith(Data(), "notifications.json.unusable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testsupport::ReadBytes(aside[0]), "\x01garbage{");
}

}  // namespace
}  // namespace apptest
