// The one-shot board on the real scene: a level laid out from its text (shapes, property bricks,
// items, iron), the floors it shows and the one entry move, and the chain score of a real volley
// ending in the result once the last ball is back.
#include <gtest/gtest.h>
#include "engine/render/SpriteRenderer.h"
#include "game/data/DataTheme.h"

#include <string>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/modes/OneShotFixture.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewIronBrick.h"
#include "game/playfield/NewRowlaser.h"

namespace {

// What stands in a cell of the board, by the name of its kind.
std::string CellObject(const BoardOneShot& board, int row, int column) {
    for (engine::Transform* child : board.mBrickParent->children()) {
        engine::GameObject* object = child->gameObject();
        if (object->IsDestroyed()) continue;
        const BoardItem* item = object->GetComponent<BoardItem>();
        if (!item || item->mRow != row || item->mColumn != column) continue;
        if (const NewBrick* brick = object->GetComponent<NewBrick>()) {
            std::string kind = "brick" + std::to_string(brick->mType) + ":" + std::to_string(brick->mRank);
            if (brick->isBombBrick) kind += " bomb";
            if (brick->isRowLaserBrick) kind += " row";
            if (brick->isColumnBrick) kind += " column";
            if (brick->isCrossBrick) kind += " cross";
            return kind;
        }
        if (object->GetComponent<NewIronBrick>()) return "iron";
        if (object->GetComponent<NewAddBall>()) return "ball";
        if (object->GetComponent<NewAddCoin>()) return "coin";
        if (object->GetComponent<NewDoubleLife>()) return "life";
        if (object->GetComponent<NewFaker>()) return "faker";
        if (object->GetComponent<NewRowlaser>()) return "rowlaser";
        if (object->GetComponent<NewColumnLaser>()) return "columnlaser";
        if (object->GetComponent<NewCrossLaser>()) return "crosslaser";
        return "other";
    }
    return "";
}

std::string Floors(int count, const std::string& floor) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + floor;
    return text;
}

TEST(OneShotBoardTest, ALevelIsLaidOutFromItsText) {
    OneShotFixture f;
    f.PlayLevel("1;-1;-4;15;16;19;2,17;18;3;5;6;8;9,1;1;0;10;14;7;4",  //
                "5;6;7;8;9;9;0,4;4;0;0;0;0;0,0;3;0;0;0;0;0", "1,3,9,6");
    const BoardOneShot& board = *f.board();
    const std::vector<std::vector<std::string>> expected = {
        {"brick0:5", "brick1:6", "brick4:7", "brick5:8 bomb", "brick6:9 row", "iron", "ball"},
        {"brick7:4 column", "brick8:4 cross", "coin", "life", "faker", "rowlaser", "columnlaser"},
        {"", "brick0:3", "", "crosslaser", "faker", "", ""},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(CellObject(board, row, column), expected[row][column]) << "row " << row << " column " << column;
            // Only numbered bricks hold a slot: iron and items never keep a level from being cleared.
            const bool brick = expected[row][column].rfind("brick", 0) == 0;
            EXPECT_EQ(board.mGrid.mAllBricks[row][column].Get() != nullptr, brick)
                << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(board.mGrid.mDoubleLifeList.size(), 1u);
    EXPECT_EQ(board.mGrid.mFakerList.size(), 2u);
    EXPECT_EQ(board.mGrid.mRowLaserList.size(), 1u);
    EXPECT_EQ(board.mGrid.mColumnLaserList.size(), 1u);
    EXPECT_EQ(board.mGrid.mCrossLaserList.size(), 1u);
    EXPECT_EQ(f.game()->mTargetBrickNum, 6);
    EXPECT_EQ(f.game()->mCurrentBallsNum, 100);
    EXPECT_EQ(f.player()->mBallsNumText->text, "x100");
}

TEST(OneShotBoardTest, TenFloorsAtMostAreShownAndComeDownOnceToTheirPlace) {
    OneShotFixture f;
    f.PlayLevel(Floors(12, "1;0;0;0;0;0;0"), Floors(12, "2;0;0;0;0;0;0"), "1,12,12,10");
    EXPECT_EQ(f.board()->mGrid.mAllBricks.size(), 10u);
    EXPECT_EQ(f.board()->mCurrentFloorIndex, 9);
    EXPECT_EQ(f.board()->GetRemainRow(), 2);
    EXPECT_EQ(f.game()->mRemainRow->text, "Remain Rows\n<size=35>2</size>");
    f.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(f.board()->transform()->anchoredPosition().y, 790 - 10 * 80);
    // Floors beyond the tenth are never shown, so such a level is never cleared.
    for (NewBrick* brick : f.board()->GetColumnBricks(0)) brick->BrickDead(nullptr, false);
    f.Step(1);
    EXPECT_FALSE(f.board()->CheckFinishGame());

    // A level of one floor waits 0.3 s, then comes down one floor in 0.2 s.
    f.PlayLevel("1;1;1;1;1;1;1", "3;3;3;3;3;3;3", "1,1,7,7");
    EXPECT_FALSE(f.game()->mRemainRow->gameObject()->activeSelf());
    f.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(f.board()->transform()->anchoredPosition().y, 790);
    f.StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(f.board()->transform()->anchoredPosition().y, 710);
}

TEST(OneShotBoardTest, AVolleyScoresEveryBreakWithItsChainAndEndsInTheResult) {
    OneShotFixture f;
    f.PlayLevel(Floors(3, "1;1;1;1;1;1;1"), Floors(3, "1;2;1;3;1;2;1"), "1,3,21,20");
    f.StepSeconds(1.0f);
    f.Drag(75);
    f.StepSeconds(0.3f);
    ASSERT_FALSE(f.player()->mShootedBalls.empty());
    EXPECT_EQ(f.player()->mShootedBalls.front()->transform()->localScale().x, 0.9f);
    ASSERT_TRUE(f.WaitForResult());
    int left = 0;
    for (int row = 0; row < 3; ++row) left += static_cast<int>(f.board()->GetRowBricks(row).size());
    const int broken = f.board()->GetBreakBrickNumPerShoot();
    EXPECT_GT(broken, 0);
    EXPECT_EQ(broken + left, 21);
    EXPECT_EQ(f.board()->GetScore(), 5 * broken * (broken + 1));
    EXPECT_EQ(f.result()->mScoreText->text, std::to_string(5 * broken * (broken + 1)));
    EXPECT_EQ(f.result()->mRateText->text, std::to_string(broken * 100 / 20) + "%");
    EXPECT_TRUE(f.player()->mShootedBalls.empty() && f.player()->mBalls.empty());
    // The game is over: a drag fires nothing.
    f.Drag(90);
    EXPECT_TRUE(f.player()->mShootedBalls.empty() && f.player()->mBalls.empty());
}

// The skin put in use is the ball of a level: the launcher's ball and every ball of the volley.
TEST(OneShotBoardTest, TheBallsWearTheSkinInUse) {
    OneShotFixture f;
    DataTheme::Instance()->SetDataTheme(3, 2);
    f.game()->GameRetry();
    f.StepSeconds(1.0f);
    engine::Sprite* skin = f.control->mSkins.at(3);
    EXPECT_EQ(f.player()->mBallFace->sprite, skin) << "the launcher's ball";
    f.Drag(80);
    for (int i = 0; i < 60 && f.player()->mShootedBalls.empty(); ++i) f.Step(1);
    ASSERT_FALSE(f.player()->mShootedBalls.empty()) << "the volley flies";
    for (NewBall* ball : f.player()->mShootedBalls) EXPECT_EQ(ball->mFace->sprite, skin) << "a ball of the volley";
}

}  // namespace
