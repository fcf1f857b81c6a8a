// The board through a game: starting fresh at a checkpoint, resuming saved rows, the floor moves,
// the save points, the checkpoint rule, the two power-ups and clearing the board.
#include <algorithm>

#include "BoardField.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameSaveData.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewRowlaser.h"

namespace board_test {
namespace {

// Plays the board through whole stretches of a game and checks its stored rows, its objects, its
// height on the field and what reaches the saved data. A test starts a fresh game at a checkpoint
// or resumes given rows, then steps frames, because adding a row happens at once while the board's
// move is spread over time. Index 0 is the oldest and lowest row; each floor takes the board 100
// canvas units down from 790. The fixture brings its own store, so tests read back what the board
// saved through DataUser.
float BoardY(const BoardField& f) { return f.board->transform()->anchoredPosition().y; }

int Count(const std::vector<int>& row, int code) { return static_cast<int>(std::count(row.begin(), row.end(), code)); }

// Walks every root of the scene, since a burst need not be a child of the board, and picks the
// particle systems by the name of their object.
std::vector<ParticleSystem*> ActiveBursts(const BoardField& f, const std::string& name) {
    std::vector<ParticleSystem*> bursts;
    for (GameObject* root : f.scene->RootObjects()) {
        for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>()) {
            if (ps->gameObject()->name() == name) bursts.push_back(ps);
        }
    }
    return bursts;
}

void BreakAll(BoardField& f) {
    for (auto& row : f.board->mGrid.mAllBricks) {
        for (auto& ref : row) {
            while (NewBrick* brick = ref.Get()) brick->BrickHit();
        }
    }
}

TEST(BoardGame, AFreshGameAtCheckpointOneHasOneBrickOfOneAndMovesDownOneFloor) {
    BoardField f;
    Random::InitState(7);
    f.board->StartCheckPointNewGame(1);

    ASSERT_EQ(f.board->mGrid.mBoardBrickList.size(), 1u);
    const std::vector<int>& codes = f.board->mGrid.mBoardBrickList[0];
    EXPECT_EQ(Count(codes, Board::CODE_BRICK), 1);
    EXPECT_EQ(Count(codes, Board::CODE_ADD_BALL), 1);
    EXPECT_EQ(Count(codes, 0), 5);
    const int column = static_cast<int>(std::find(codes.begin(), codes.end(), 1) - codes.begin());
    ASSERT_NE(f.BrickAt(0, column), nullptr);
    EXPECT_EQ(f.BrickAt(0, column)->mRank, 1);
    EXPECT_EQ(f.board->mLastFloorBrickNum, 1);
    EXPECT_EQ(f.game->mCurrentScore, 1);

    EXPECT_EQ(BoardY(f), 790);
    float lowest = 790;
    for (int frame = 0; frame < 40; ++frame) {
        f.Step(1);
        lowest = std::min(lowest, BoardY(f));
    }
    EXPECT_EQ(BoardY(f), 690);
    EXPECT_LT(lowest, 689) << "back-out easing overshoots before it settles";
}

TEST(BoardGame, AFreshGameAtCheckpointTwelveStartsOnEmptyRowsWithTheBonusAndMovesTwelveFloors) {
    BoardField f;
    for (int seed = 0; seed < 5; ++seed) {
        Random::InitState(static_cast<std::uint32_t>(seed));
        f.board->StartCheckPointNewGame(12);
        ASSERT_EQ(f.board->mGrid.mBoardBrickList.size(), 12u);
        for (int row = 0; row < 11; ++row) {
            EXPECT_EQ(f.board->mGrid.mBoardBrickList[row], std::vector<int>(7, 0));
            EXPECT_EQ(f.board->mGrid.mBoardValueList[row], std::vector<int>(7, 0));
        }
        EXPECT_EQ(f.board->mCurrentFloorIndex, 11);
        const int bricks = Count(f.board->mGrid.mBoardBrickList[11], Board::CODE_BRICK);
        EXPECT_TRUE(bricks == 2 || bricks == 3) << bricks;
        EXPECT_EQ(f.board->mGrid.mBoardValueList[11], std::vector<int>(7, 12));
        f.StepSeconds(0.4f);
        EXPECT_GT(BoardY(f), -410);
        f.StepSeconds(0.5f);
        EXPECT_EQ(BoardY(f), -410);
        f.board->DestroyAllChild();
        f.Step(1);
    }
}

TEST(BoardGame, NextFloorAddsARowAtOnceAndMovesHalfASecondLater) {
    BoardField f;
    Random::InitState(3);
    f.board->StartCheckPointNewGame(1);
    f.StepSeconds(1);
    f.board->NextFloor();
    EXPECT_EQ(f.board->mGrid.mBoardBrickList.size(), 2u);
    EXPECT_EQ(f.game->mCurrentScore, 2);
    EXPECT_EQ(f.board->mGrid.mBoardValueList[1], std::vector<int>(7, 2));
    f.StepSeconds(0.45f);
    EXPECT_EQ(BoardY(f), 690);
    f.StepSeconds(0.6f);
    EXPECT_EQ(BoardY(f), 590);
}

TEST(BoardGame, TheBoardIsSavedAtEveryFloorMoveAndNotDuringAVolley) {
    BoardField f;
    f.game->mCurrentBallsNum = 4;
    f.Resume({Row({1, 0, 2, 0, 0, 0, 0})}, {Row({5, 1, 1, 1, 1, 1, 1})});
    DataUser* user = DataUser::Instance();
    EXPECT_EQ(user->GetDataUser().boardList, f.board->mGrid.mBoardBrickList);
    EXPECT_EQ(user->GetBoardValueList(), f.board->mGrid.mBoardValueList);
    EXPECT_EQ(user->GetDataUser().ballNum, 4);

    f.BrickAt(0, 0)->BrickHit();
    EXPECT_EQ(f.board->mGrid.mBoardValueList[0][0], 4);
    EXPECT_EQ(user->GetBoardValueList()[0][0], 5) << "a volley in progress is not saved";

    f.game->mCurrentBallsNum = 5;
    f.board->NextFloor();
    f.StepSeconds(0.6f);
    const Floors stored = user->GetBoardValueList();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][0], 4);
    EXPECT_EQ(user->GetDataUser().boardList, f.board->mGrid.mBoardBrickList);
    EXPECT_EQ(user->GetDataUser().ballNum, 5);
}

TEST(BoardGame, AResumedGameRebuildsItsRowsFromTheSavedCodesAndValues) {
    BoardField f;
    // The second row is short, as a damaged store might hold it; values of the third were never saved.
    const Floors codes = {Row({1, 0, 2, 0, 0, 0, 0}), Row({0, 8, 1}), Row({0, 0, 0, 1, 1, 0, 0})};
    const Floors values = {Row({5, 1, 1, 1, 1, 1, 1}), Row({2, 2, 40, 2, 2, 2, 2})};
    f.board->StartNewGame(codes, values);

    ASSERT_EQ(f.board->mGrid.mBoardBrickList.size(), 3u);
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[1], Row({0, 8, 1, 0, 0, 0, 0}));
    EXPECT_EQ(f.board->mGrid.mBoardValueList[2], std::vector<int>(7, 3));
    EXPECT_EQ(f.board->mCurrentFloorIndex, 2);
    EXPECT_EQ(f.board->mLastFloorBrickNum, 2);
    EXPECT_EQ(f.game->mCurrentScore, 3);
    EXPECT_EQ(f.BrickAt(0, 0)->mRank, 5);
    EXPECT_EQ(f.BrickAt(1, 2)->mRank, 40);
    EXPECT_TRUE(f.BrickAt(1, 2)->mIsDouble);
    EXPECT_EQ(f.BrickAt(2, 3)->mRank, 3);
    EXPECT_NE(f.ItemAt<NewAddBall>(0, 2), nullptr);
    ASSERT_EQ(f.board->mGrid.mRowLaserList.size(), 1u);
    EXPECT_EQ(f.board->mGrid.mRowLaserList[0].Get(), f.ItemAt<NewRowlaser>(1, 1));
    EXPECT_EQ(f.board->mGrid.mAllBricks[1][1].Get(), nullptr) << "items hold no brick reference";
    f.StepSeconds(0.9f);
    EXPECT_EQ(BoardY(f), 790 - 300);
}

// With seven rows the newest is index 6, so only row 0 lies six below it; row 1 must keep its
// scale at exactly 1. The game is started without Resume, whose one-second wait would let the
// pulse go by unobserved. The frames are sampled for their maximum because the number returns to
// its normal size.
TEST(BoardGame, AtEachFloorMoveTheBricksSixRowsBelowTheNewestWarn) {
    BoardField f;
    Floors codes(7, std::vector<int>(7, 0));
    codes[0][0] = codes[1][0] = Board::CODE_BRICK;
    f.board->StartNewGame(codes, {});
    float bottom = 1, above = 1;
    for (int frame = 0; frame < 90; ++frame) {
        f.Step(1);
        bottom = std::max(bottom, f.BrickAt(0, 0)->mRankText->transform()->localScale().x);
        above = std::max(above, f.BrickAt(1, 0)->mRankText->transform()->localScale().x);
    }
    EXPECT_GT(bottom, 1.4f);
    EXPECT_EQ(above, 1);
}

// Each case gets its own field and so its own store, which keeps a checkpoint earned by one from
// showing up in the other. Floor 1 earns nothing even when cleared.
TEST(BoardGame, ClearingTheFieldEarnsACheckpointAfterTheFirstFloor) {
    struct Case {
        int checkPoint;
        bool earned;
    } cases[] = {{1, false}, {8, true}};
    for (const Case& c : cases) {
        BoardField f;
        Random::InitState(11);
        f.board->StartCheckPointNewGame(c.checkPoint);
        f.StepSeconds(1);
        // Capturing starts after the game has settled, so only messages from the breaking below
        // are counted.
        LogCapture log;
        std::vector<NewBrick*> bricks = f.board->GetRowBricks(c.checkPoint - 1);
        ASSERT_FALSE(bricks.empty());
        // With a brick left standing the field is not clear.
        while (bricks.size() > 1 && bricks.front()->mRank > 0) bricks.front()->BrickHit();
        // Asked while at least one brick stands. For checkpoint 1 that is its only brick, because
        // the loop above skips a row of one.
        EXPECT_FALSE(f.board->ShowCheckPoint());
        BreakAll(f);
        EXPECT_EQ(log.Contains("New CheckPoint = " + std::to_string(c.checkPoint)), c.earned) << c.checkPoint;
        // Breaking the last brick grants the checkpoint by itself, without a call from the test,
        // and does so once only.
        EXPECT_EQ(log.Count("New CheckPoint = "), c.earned ? 1 : 0);
        EXPECT_EQ(DataUser::Instance()->GetCheckPoint(), c.earned ? c.checkPoint : 0);
    }
}

TEST(BoardGame, HalvingKeepsOneAtOneAndRoundsUp) {
    BoardField f;
    f.Resume({Row({1, 1, 1, 1, 0, 0, 0})}, {Row({1, 3, 9, 40, 1, 1, 1})});
    f.board->BricksCutValue();
    const int expected[] = {1, 2, 5, 20};
    for (int column = 0; column < 4; ++column) {
        ASSERT_NE(f.BrickAt(0, column), nullptr);
        EXPECT_EQ(f.BrickAt(0, column)->mRank, expected[column]);
        EXPECT_EQ(f.BrickAt(0, column)->mRankText->text, std::to_string(expected[column]));
        EXPECT_EQ(f.board->mGrid.mBoardValueList[0][column], expected[column]);
    }
    EXPECT_EQ(DataUser::Instance()->GetBoardValueList()[0], f.board->mGrid.mBoardValueList[0]);
    EXPECT_EQ(ActiveBursts(f, "ef_hit_blockbreak").size(), 4u) << "every brick bursts, the brick of 1 too";
}

TEST(BoardGame, BreakingTheBottomRowTakesTheLowestRowThatHoldsBricks) {
    struct Case {
        Floors codes;
        int brokenRow;  // -1: nothing to break
    } cases[] = {
        {{Row({0, 0, 2, 0, 0, 0, 0}), Row({1, 1, 0, 0, 0, 0, 0}), Row({0, 0, 0, 1, 0, 0, 0})}, 1},
        {{Row({0, 0, 0, 0, 0, 0, 0}), Row({0, 0, 3, 0, 0, 0, 0}), Row({0, 1, 0, 1, 0, 0, 0})}, 2},
        {{Row({0, 0, 2, 0, 0, 0, 0})}, -1},
    };
    for (const Case& c : cases) {
        BoardField f;
        f.Resume(c.codes, {});
        const Floors before = f.board->mGrid.mBoardBrickList;
        f.board->BricksCutRow();
        for (int row = 0; row < static_cast<int>(before.size()); ++row) {
            for (int column = 0; column < 7; ++column) {
                const bool broken = row == c.brokenRow && before[row][column] == Board::CODE_BRICK;
                EXPECT_EQ(f.board->mGrid.mBoardBrickList[row][column], broken ? 0 : before[row][column]);
                EXPECT_EQ(f.BrickAt(row, column) != nullptr, !broken && before[row][column] == Board::CODE_BRICK);
            }
        }
        if (c.brokenRow >= 0) {
            EXPECT_EQ(DataUser::Instance()->GetDataUser().boardList, f.board->mGrid.mBoardBrickList);
        }
    }
}

TEST(BoardGame, AContinueBreaksThreeRowsFromTheGameOverRow) {
    BoardField f;
    f.Resume({Row({1, 0, 0, 0, 0, 0, 0}), Row({1, 1, 0, 0, 0, 0, 0}), Row({0, 0, 1, 0, 0, 0, 0}),
              Row({0, 0, 0, 1, 0, 0, 0}), Row({0, 0, 0, 0, 1, 0, 0})},
             {});
    f.board->ContinueGame(1);
    EXPECT_NE(f.BrickAt(0, 0), nullptr);
    EXPECT_TRUE(f.board->GetRowBricks(1).empty() && f.board->GetRowBricks(2).empty() &&
                f.board->GetRowBricks(3).empty());
    EXPECT_NE(f.BrickAt(4, 4), nullptr);
    EXPECT_EQ(DataUser::Instance()->GetDataUser().boardList, f.board->mGrid.mBoardBrickList);
}

TEST(BoardGame, ClearingTheBoardRemovesEveryCellObjectAndStopsAPendingMove) {
    BoardField f;
    f.Resume({Row({1, 2, 3, 5, 6, 8, 9}), Row({10, 1, 0, 0, 0, 0, 0})}, {});
    f.board->NextFloor();
    f.board->DestroyAllChild();
    f.Step(1);
    EXPECT_EQ(f.board->mBrickParent->childCount(), 0);
    EXPECT_TRUE(f.board->mGrid.mBoardBrickList.empty() && f.board->mGrid.mAllBricks.empty() &&
                f.board->mGrid.mRowLaserList.empty());
    const Floors saved = DataUser::Instance()->GetDataUser().boardList;
    f.StepSeconds(1);
    EXPECT_EQ(DataUser::Instance()->GetDataUser().boardList, saved) << "the move of the cleared game never comes";
}

// Each item keeps its own count, so asking for one guide leaves the others on offer. Reopening the
// store before the last question shows that the count is kept in the store and not just in memory.
TEST(BoardGame, ItemGuidesAreOfferedOnlyTheFirstTimeEver) {
    BoardField f;
    EXPECT_TRUE(f.board->showAddBallGuide());
    EXPECT_FALSE(f.board->showAddBallGuide());
    EXPECT_TRUE(f.board->showFakerGuide());
    EXPECT_TRUE(f.board->showDoubleLifeGuide());
    EXPECT_EQ(GameSaveData::Instance()->GetData("AddBallShowTimes"), "2");
    f.store.Reopen();
    EXPECT_FALSE(f.board->showDoubleLifeGuide());
}

// The longest answer comes first, so a query that failed to clear the list would leave some of its
// six bricks behind. The cross answers with the bricks of the row, then those of the column. Row 5
// lies beyond the three rows and gives an empty list instead of an error.
TEST(BoardGame, ALineQueryWritesOverTheCallersListAndKeepsItsStorage) {
    BoardField f;
    f.Resume({Row({1, 1, 0, 1, 1, 1, 1}), Row({0, 1, 1, 0, 0, 0, 0}), Row({0, 1, 0, 0, 1, 0, 0})}, {});
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;  // the bricks expected, in order, as row and column
        void (*query)(const Board&, std::vector<NewBrick*>&);
    } cases[] = {
        {"row 0",
         {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}, {0, 6}},
         [](const Board& b, std::vector<NewBrick*>& out) { b.GetRowBricks(0, out); }},
        {"row 2", {{2, 1}, {2, 4}}, [](const Board& b, std::vector<NewBrick*>& out) { b.GetRowBricks(2, out); }},
        {"column 1",
         {{0, 1}, {1, 1}, {2, 1}},
         [](const Board& b, std::vector<NewBrick*>& out) { b.GetColumnBricks(1, out); }},
        {"cross 1,0",
         {{1, 1}, {1, 2}, {0, 0}},
         [](const Board& b, std::vector<NewBrick*>& out) { b.GetCrossBricks(1, 0, out); }},
        {"empty row", {}, [](const Board& b, std::vector<NewBrick*>& out) { b.GetRowBricks(5, out); }},
    };
    std::vector<NewBrick*> list;
    // No answer is longer than six, so with room for sixteen the address may change only if a
    // query replaces the storage rather than refilling it.
    list.reserve(16);
    NewBrick* const* storage = list.data();
    for (const Case& c : cases) {
        c.query(*f.board, list);
        std::vector<NewBrick*> expected;
        for (auto [row, column] : c.cells) expected.push_back(f.BrickAt(row, column));
        EXPECT_EQ(list, expected) << c.name;
        EXPECT_EQ(list.data(), storage) << c.name << ": the list was reallocated";
    }
    EXPECT_EQ(f.board->GetCrossBricks(1, 0),
              (std::vector<NewBrick*>{f.BrickAt(1, 1), f.BrickAt(1, 2), f.BrickAt(0, 0)}))
        << "the returning form answers the same";
}

}  // namespace
}  // namespace board_test
