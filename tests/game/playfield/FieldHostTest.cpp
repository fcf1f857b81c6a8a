// The play field reaches the mode being played only through its host, the root controller: the game
// mode picks the screen, and the board and launcher come with it. A mode without its screen leaves
// the cell objects with nothing to act on, logged, whatever they do.
#include "BoardField.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/Player.h"

namespace board_test {
namespace {

TEST(FieldHost, TheGameModePicksTheScreenAndItsBoardAndLauncher) {
    BoardField f;
    Player* launcher = f.scene->CreateGameObject("Launcher")->AddComponent<Player>();
    f.game->mPlayer = launcher;
    ASSERT_EQ(FieldHost::Current(), f.control);

    struct Case {
        GameMode mode;
        FieldScreen* screen;
        FieldBoard* board;
        Player* player;
    };
    const Case cases[] = {
        {GameMode::normal, f.game, f.board, launcher},
        {GameMode::daily, nullptr, nullptr, nullptr},
        {GameMode::rotate, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        f.control->OpenGameMode(c.mode);
        LogCapture log;
        EXPECT_EQ(ActiveFieldScreen(), c.screen) << static_cast<int>(c.mode);
        EXPECT_EQ(ActiveFieldBoard(), c.board) << static_cast<int>(c.mode);
        EXPECT_EQ(ActiveFieldPlayer(), c.player) << static_cast<int>(c.mode);
        const std::string missing = "no screen for game mode " + std::to_string(static_cast<int>(c.mode));
        EXPECT_EQ(log.Count(missing), c.screen ? 0 : 3);
    }
}

TEST(FieldHost, ABrickBreakingInAModeWithoutItsScreenLeavesTheEndlessBoardAlone) {
    BoardField f;
    f.Resume({Row({1, 0, 0, 0, 0, 0, 0})}, {Row({1, 0, 0, 0, 0, 0, 0})});
    NewBrick* brick = f.BrickAt(0, 0);
    ASSERT_NE(brick, nullptr);

    f.control->OpenGameMode(GameMode::daily);
    brick->BrickHit();
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][0], Board::CODE_BRICK) << "the daily board would have been told";
    EXPECT_EQ(brick->mRank, 0) << "the brick itself broke";

    f.control->OpenGameMode(GameMode::normal);
    NewBrick* second = NewBrick::Create(NewBrick::ENDLESS_TYPE);
    second->Init(f.board->mBrickParent, 0, 1, 1);
    f.board->mGrid.mBoardBrickList[0][1] = Board::CODE_BRICK;
    second->BrickHit();
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][1], Board::CODE_EMPTY) << "the endless board is told in its own mode";
    EXPECT_GT(f.CountOf<ParticleSystem>(), 0) << "and the burst shows";
}

}  // namespace
}  // namespace board_test
