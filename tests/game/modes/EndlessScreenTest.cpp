// The endless game as a player meets it, on the real scene: the first game, a checkpoint start, a
// volley from drag to the next floor, quitting and resuming, a game over, and a long self-played run.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/EndlessFixture.h"
#include "game/ui/UIOneMoreChance.h"

using engine::PlayerPrefs;

namespace {

// The fixture's constructor already runs the start-up and enters the endless game, so the log
// capture has to exist before it to hear the start message.
TEST(EndlessScreenTest, TheFirstGameStartsAtFloorOneWithOneBall) {
    engine::LogCapture log;
    EndlessFixture f;
    EXPECT_TRUE(log.Contains("Last time boardList.Count = 0"));
    EXPECT_EQ(f.game()->mCurrentScore, 1);
    EXPECT_EQ(f.game()->mScore->text, "1");
    EXPECT_EQ(f.game()->mBestScore->text, "Best :  1");
    EXPECT_EQ(f.game()->mCoin->text, "30");
    EXPECT_EQ(f.game()->mCurrentBallsNum, 1);
    EXPECT_EQ(f.player()->mBallsNumText->text, "x1");
    EXPECT_EQ(f.game()->mStartCheckpointText->text, "");
    EXPECT_EQ(PlayerPrefs::GetString("CheckPoint"), "1");
    // The whole stored text is compared, so the order of the keys counts as well as their values.
    EXPECT_EQ(PlayerPrefs::GetString("DataStatistics"), R"({"isRated":false,"playtimes":1,"wintimes":0,"apptimes":1})");
    EXPECT_TRUE(f.game()->mDragGuide->activeSelf());
    // The first floor move is a save point; the board comes down from 790 to 690 in 0.5 s.
    EXPECT_EQ(StoredUser().boardList.size(), 1u);
    f.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(f.BoardY(), 690);
}

TEST(EndlessScreenTest, AStoredCheckpointStartsThereOnceWithAsManyBalls) {
    EndlessFixture f;
    f.game()->GameBackHome(false);  // leave the first game without saving it
    // Written only once the first game is left; the restart then builds a new scene over the same
    // store and enters the endless game again, which reads the checkpoint.
    PlayerPrefs::SetString("CheckPoint", "8");
    PlayerPrefs::Save();
    f.Restart();
    // Floor indices start at 0, so checkpoint 8 is index 7, while the ball count is the checkpoint
    // number itself.
    EXPECT_EQ(f.board()->mCurrentFloorIndex, 7);
    EXPECT_EQ(f.game()->mCurrentBallsNum, 8);
    EXPECT_EQ(f.player()->mBallsNumText->text, "x8");
    EXPECT_EQ(PlayerPrefs::GetString("CheckPoint"), "1") << "a checkpoint is used up by the game that starts from it";
    f.StepSeconds(0.8f);
    // Each floor lowers the board by 100 from 790, so eight floors put it at -10.
    EXPECT_FLOAT_EQ(f.BoardY(), 790 - 800);
    EXPECT_EQ(f.game()->mStartCheckpointText->text, "Level   8   Checkpoint");
}

TEST(EndlessScreenTest, AVolleyGoesFromTheDragToTheNextFloor) {
    EndlessFixture f;
    // Lets the half-second descent of the first floor end before the drag.
    f.StepSeconds(0.6f);
    f.Drag(90);
    EXPECT_FALSE(f.game()->mDragGuide->activeSelf()) << "the hint goes at the first shot";
    // The single ball may still be waiting or already be in flight when the drag's frames are
    // over, so the two lists are counted together.
    EXPECT_TRUE(f.player()->mShootedBalls.size() + f.player()->mBalls.size() == 1);
    // Beyond the ball's return this steps another 1.6 s, so the score, board height and save below
    // are read after the floor move.
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.game()->mCurrentScore, 2);
    // Compared with the game's own count, so the check holds whatever the volley did to the number
    // of balls.
    EXPECT_EQ(f.player()->mBallsNumText->text, "x" + std::to_string(f.game()->mCurrentBallsNum));
    EXPECT_FLOAT_EQ(f.BoardY(), 590);
    const DataUserSave saved = StoredUser();
    EXPECT_EQ(saved.boardList.size(), 2u);
    EXPECT_EQ(saved.ballNum, f.game()->mCurrentBallsNum);
    EXPECT_EQ(PlayerPrefs::GetString("BoardValues").substr(0, 2), "[[");
}

TEST(EndlessScreenTest, QuittingAndStartingAgainResumesTheSavedGame) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    f.Drag(60);
    ASSERT_TRUE(f.WaitForIdle());
    const DataUserSave saved = StoredUser();
    // A copy, because the restart destroys the scene this board belongs to.
    const auto values = f.board()->mGrid.mBoardValueList;
    f.Restart();
    EXPECT_EQ(f.board()->mGrid.mBoardBrickList, saved.boardList);
    EXPECT_EQ(f.board()->mGrid.mBoardValueList, values);
    EXPECT_EQ(f.game()->mCurrentBallsNum, saved.ballNum);
    EXPECT_EQ(f.board()->mCurrentFloorIndex, static_cast<int>(saved.boardList.size()) - 1);
    f.StepSeconds(0.9f);
    // With two saved floors, for example, the board rests at 790 - 200 = 590.
    EXPECT_FLOAT_EQ(f.BoardY(), 790 - 100 * static_cast<float>(saved.boardList.size()));
    // Either state passes, since the banner's animation may have ended within the 0.9 s.
    EXPECT_TRUE(f.game()->mResumeChallengeAnim->tween()->IsPlaying() ||
                f.game()->mResumeChallengeAnim->tween()->IsComplete())
        << "the resume banner shows";
}

TEST(EndlessScreenTest, ABrickAtTheDeadLineEndsTheGameWithTheOneMoreChanceCountdown) {
    EndlessFixture f;
    // A saved game of eight floors whose oldest floor holds bricks: the resume move puts it on the line.
    DataUser::Floors codes(8, std::vector<int>(7, 0));
    // Two bricks in row 0, the oldest; eight floors bring the board down to 790 - 800 = -10.
    codes[0] = {1, 1, 0, 0, 0, 0, 0};
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, 3, codes}));
    // Values kept for the first game's board would not match the eight rows written here.
    PlayerPrefs::DeleteKey("BoardValues");
    PlayerPrefs::Save();
    // Created after the first game has started, so only the restarted game's messages are counted.
    engine::LogCapture log;
    f.Restart();
    f.StepSeconds(1.0f);
    EXPECT_EQ(log.Count("GameOver!"), 2) << "each brick of the row reports";
    EXPECT_EQ(f.game()->gameOverFloorIndex, 0);
    EXPECT_TRUE(StoredUser().boardList.empty()) << "the saved game is dropped";
    ASSERT_TRUE(f.control->uiOneMoreChance) << "the countdown opens, once";
    EXPECT_TRUE(f.player()->mPause) << "the launcher waits under the pop-up";
    f.StepSeconds(2.0f);
    EXPECT_EQ(f.game()->gameOverFloorIndex, 0) << "nothing starts by itself any more";
    // Still the last of the eight saved floors: no new game has replaced the board.
    EXPECT_EQ(f.board()->mCurrentFloorIndex, 7);
}

TEST(EndlessScreenTest, SelfPlayKeepsTheGameAndTheStoreConsistent) {
    // Seeded before the fixture, whose constructor already starts a game.
    engine::Random::InitState(7);
    EndlessFixture f;
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    int bestFloor = 0;
    // Sixty samples 2 s apart make 120 s of play; at each one, in mid-volley too, the stored
    // values must parse and have as many rows as the stored bricks.
    for (int i = 0; i < 60; ++i) {
        f.StepSeconds(2);
        bestFloor = std::max(bestFloor, f.game()->mCurrentScore);
        const DataUserSave saved = StoredUser();
        DataUser::Floors values;
        ASSERT_TRUE(engine::JsonRecord::FromText(PlayerPrefs::GetString("BoardValues"), values));
        ASSERT_EQ(values.size(), saved.boardList.size());
    }
    EXPECT_GE(bot->volleysFired(), 10);
    EXPECT_GE(bestFloor, 10);
    // Holds exactly when the stored best is not below the highest score sampled: with 12 sampled,
    // a stored 13 passes, as it may have been reached between samples, and 11 fails.
    EXPECT_EQ(StoredUser().bestScore, std::max(bestFloor, StoredUser().bestScore));
}

}  // namespace
