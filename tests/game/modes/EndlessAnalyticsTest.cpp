// What an endless game leaves in the analytics log.
#include <gtest/gtest.h>

#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/EndlessFixture.h"
#include "support/AnalyticsLogFolder.h"

namespace {

// Plays one volley, replaces the save with a board that is lost as soon as it resumes, restarts,
// and then reads the log that both runs left. The first five calls show the order in which the
// back ends start, and the GameOver entries show one report per brick.
TEST(EndlessAnalytics, AGameStartsTheBackEndsAndEachBrickAtTheDeadLineSendsGameOver) {
    // Declared outside the inner block so that it outlives the fixture: the log is read only after
    // the game has been torn down.
    testsupport::AnalyticsLogFolder analytics;
    {
        EndlessFixture f;
        f.StepSeconds(0.5f);
        f.Drag(60);
        ASSERT_TRUE(f.WaitForIdle());
        // A saved game whose oldest floor holds two bricks: the resume move puts them on the line.
        DataUser::Floors codes(8, std::vector<int>(7, 0));
        codes[0] = {1, 1, 0, 0, 0, 0, 0};
        engine::PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, 3, codes}));
        engine::PlayerPrefs::DeleteKey("BoardValues");
        engine::PlayerPrefs::Save();
        f.Restart();
        f.StepSeconds(1.0f);
    }
    const auto lines = analytics.Lines();
    std::vector<std::string> calls;
    std::vector<std::string> gameOvers;
    for (const auto& line : lines) {
        calls.push_back(line["backend"].get<std::string>() + " " + line["call"].get<std::string>());
        if (line.value("key", "") == "GameOver") gameOvers.push_back(line["value"]);
    }
    // Stops the test before begin() + 5 can step past the end of a short log.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"umeng setScenarioType", "umeng init", "umeng UMConfigure.init",
                                        "umeng onResume", "facebook init"}));
    EXPECT_EQ(gameOvers, (std::vector<std::string>{"0", "0"}));
}

}  // namespace
