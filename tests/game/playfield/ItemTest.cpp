// Items: the pickups, the double-life and faker items and the three lasers, through ball contacts,
// their hit operations and the board's floor moves.
#include "BoardField.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewRowlaser.h"

namespace board_test {
namespace {

// Resumes small boards from rows of codes and values, lets balls touch the items or calls their
// hit methods directly, then reads the result from the grid lists, the item objects and the user's
// data. Grid and objects are checked together because a spent item must leave both. Effects are
// counted by the name of the object that carries the particle system, searched from every root of
// the scene. Lasers and ball changers take one more step: they stay after a hit and go only when
// the board moves to its next floor.
int ActiveBursts(const BoardField& f, const std::string& name) {
    int count = 0;
    for (GameObject* root : f.scene->RootObjects()) {
        for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>())
            count += ps->gameObject()->name() == name;
    }
    return count;
}

// Start point for a ball flying up at 8 units a second: it covers the 0.6 to the item's centre in
// 0.075 s, well inside the 0.2 or 0.3 s the tests step.
Vector3 Below(Component* item) { return item->transform()->position() - Vector3(0, 0.6f, 0); }

TEST(ItemTemplate, EveryItemDrawsItsArtOverATriggerAndLasersRestCollapsed) {
    BoardField f;
    // One of each item: codes 2, 3, 5, 6, 8, 9 and 10 are add-ball, add-coin, double life, faker
    // and the row, column and cross lasers. A code's place in the row is the column ItemAt is
    // asked for.
    f.Resume({Row({2, 3, 5, 6, 8, 9, 10})}, {});
    ASSERT_EQ(f.board->mBrickParent->childCount(), 7);
    for (Transform* child : f.board->mBrickParent->children()) {
        GameObject* item = child->gameObject();
        EXPECT_EQ(item->layer(), 10) << item->name();
        EXPECT_FALSE(item->GetComponent<SpriteRenderer>()->sprite->missing()) << item->name();
        auto* trigger = item->GetComponent<Collider2D>();
        ASSERT_NE(trigger, nullptr) << item->name();
        // A trigger reports the contact without bouncing the ball, so balls fly on through items.
        EXPECT_TRUE(trigger->isTrigger());
    }
    NewCrossLaser* cross = f.ItemAt<NewCrossLaser>(0, 6);
    // A beam rests with no thickness but full length: the row beam is flat in y, the column beam
    // in x. The cross laser has one of each.
    EXPECT_EQ(cross->mRowLaserAnimation->transform()->localScale(), Vector3(1, 0, 1));
    EXPECT_EQ(cross->mColumnLaserAnimation->transform()->localScale(), Vector3(0, 1, 1));
    EXPECT_EQ(f.ItemAt<NewColumnLaser>(0, 5)->mColumnLaserAnimation->transform()->localScale(), Vector3(0, 1, 1));
}

TEST(ItemPickup, TheFirstBallCollectsItOnceAndAFallingBallNever) {
    struct Case {
        int code;
        const char* burst;
    } cases[] = {{Board::CODE_ADD_BALL, "ef_hit_addballbreak"}, {Board::CODE_ADD_COIN, "ef_hit_addcoinbreak"}};
    for (const Case& c : cases) {
        BoardField f;
        f.game->mCurrentBallsNum = 5;
        std::vector<int> row(7, 0);
        row[2] = c.code;
        row[4] = c.code;
        f.Resume({row}, {});
        DataUser* user = DataUser::Instance();
        // Read before the contact, so the check below is on the difference and not on a fixed
        // total.
        const int coins = user->GetDataUser().coins;
        // The cast gives both branches the type Component*; the two item pointers have no common
        // type of their own and would not compile.
        Component* collected = c.code == Board::CODE_ADD_BALL ? static_cast<Component*>(f.ItemAt<NewAddBall>(0, 2))
                                                              : f.ItemAt<NewAddCoin>(0, 2);
        Component* passedByFalling = c.code == Board::CODE_ADD_BALL
                                         ? static_cast<Component*>(f.ItemAt<NewAddBall>(0, 4))
                                         : f.ItemAt<NewAddCoin>(0, 4);
        // Two balls reach the same pickup in the same step.
        f.BallBody(kBallLayer, Below(collected), {0, 8});
        f.BallBody(kBallLayer, Below(collected), {0, 8});
        // Same path and speed as the others, but on the falling layer, so only the layer can
        // explain why this pickup stays.
        f.BallBody(kFallingLayer, Below(passedByFalling), {0, 8});
        f.StepSeconds(0.3f);

        const bool ball = c.code == Board::CODE_ADD_BALL;
        // Two balls touched it but it pays once: 5 balls become 6, or the coins rise by one.
        EXPECT_EQ(f.game->mCurrentBallsNum, ball ? 6 : 5);
        EXPECT_EQ(user->GetDataUser().coins, ball ? coins : coins + 1);
        EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][2], 0);
        EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][4], c.code);
        // Of the two pickups only the one in column 4 is left, in the grid and as an object.
        EXPECT_EQ(f.board->mBrickParent->childCount(), 1);
        EXPECT_EQ(ActiveBursts(f, c.burst), 1);
    }
}

TEST(ItemPickup, ACollectedPickupIgnoresAFurtherContactAndTheDeadLineGivesNothing) {
    BoardField f;
    f.game->mCurrentBallsNum = 2;
    f.Resume({Row({2, 3, 0, 0, 0, 0, 0})}, {});
    const int coins = DataUser::Instance()->GetDataUser().coins;
    NewAddBall* ball = f.ItemAt<NewAddBall>(0, 0);
    // Collecting sets the rank to 0 at once. The second call finds it spent, so 2 balls become 3
    // and not 4.
    ball->AddBallHit();
    EXPECT_EQ(ball->mRank, 0);
    ball->AddBallHit();
    EXPECT_EQ(f.game->mCurrentBallsNum, 3);
    NewAddCoin* coin = f.ItemAt<NewAddCoin>(0, 1);
    // The dead line's way out clears the cell and plays the burst like a pickup, but leaves the
    // coins alone.
    coin->AddCoinDead();
    EXPECT_EQ(DataUser::Instance()->GetDataUser().coins, coins);
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0], std::vector<int>(7, 0));
    EXPECT_EQ(ActiveBursts(f, "ef_hit_addcoinbreak"), 1);
}

TEST(ItemLaser, EveryPassHitsTheRowAndTheLaserGoesAtTheNextFloorMove) {
    BoardField f;
    // The first list holds codes, the second values. Row 0 has bricks of 2, 3 and 5 around the
    // laser; the 9 in row 1 shows that a pass stays in its own row.
    f.Resume({Row({1, 1, 8, 1, 0, 0, 0}), Row({0, 0, 0, 0, 0, 0, 1})},
             {Row({2, 3, 1, 5, 1, 1, 1}), Row({9, 9, 9, 9, 9, 9, 9})});
    NewRowlaser* laser = f.ItemAt<NewRowlaser>(0, 2);
    ASSERT_NE(laser, nullptr);
    // The first pass comes from a ball flying through it, the two others straight from their hits.
    f.BallBody(kBallLayer, Below(laser), {0, 8});
    f.StepSeconds(0.2f);
    EXPECT_EQ(f.BrickAt(0, 3)->mRank, 4);
    EXPECT_EQ(f.BrickAt(1, 6)->mRank, 9);
    EXPECT_GT(laser->mRowLaserAnimation->transform()->localScale().y, 0) << "the beam flashes";
    // A pass needs no ball, so null will do. The brick values in row 0 go from 2, 3, 5 to 1, 2, 4,
    // then 0, 1, 3, then 0, 0, 2.
    laser->RowLaserHit(nullptr);
    EXPECT_EQ(f.BrickAt(0, 0), nullptr) << "a brick of 2 breaks at the second pass";
    laser->RowLaserHit(nullptr);
    EXPECT_EQ(f.BrickAt(0, 1), nullptr);
    EXPECT_EQ(f.BrickAt(0, 3)->mRank, 2);
    // Only brick cells change: the 1 under the laser and those in the empty cells stay as they
    // were resumed.
    EXPECT_EQ(f.board->mGrid.mBoardValueList[0], Row({0, 0, 1, 2, 1, 1, 1}));
    f.StepSeconds(0.6f);
    EXPECT_EQ(laser->mRowLaserAnimation->transform()->localScale().y, 0) << "and closes again";

    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][2], Board::CODE_ROW_LASER) << "stays for the rest of the volley";
    f.board->NextFloor();
    // Time for the floor move to finish. Row 0 keeps its index through the move, so the same cell
    // can be read again.
    f.StepSeconds(0.6f);
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][2], 0);
    EXPECT_EQ(f.ItemAt<NewRowlaser>(0, 2), nullptr);
    // The list keeps its entry for the floor, but the handle in it now reads null.
    EXPECT_EQ(f.board->mGrid.mRowLaserList.at(0).Get(), nullptr);
}

TEST(ItemLaser, TheColumnAndCrossLasersReachOnlyTheNewestNineRows) {
    struct Case {
        int code;
        std::vector<std::pair<int, int>> hit;  // (row, column) of the bricks that lose one
    } cases[] = {
        {Board::CODE_COLUMN_LASER, {{3, 3}, {8, 3}, {11, 3}}},
        {Board::CODE_CROSS_LASER, {{5, 0}, {5, 6}, {3, 3}, {8, 3}, {11, 3}}},
        {Board::CODE_ROW_LASER, {{5, 0}, {5, 6}}},
    };
    for (const Case& c : cases) {
        BoardField f;
        Floors codes(12, std::vector<int>(7, 0));
        // With twelve rows the newest nine are 3 to 11. Row 3 is the last within reach and row 2
        // the first beyond it, so an error of one row shows.
        for (int row : {0, 2, 3, 8, 11}) codes[row][3] = Board::CODE_BRICK;
        codes[5] = Row({1, 0, 0, c.code, 0, 0, 1});
        // Every brick starts at 5, so a single hit leaves 4 and none breaks and drops out of the
        // check.
        f.Resume(codes, Floors(12, std::vector<int>(7, 5)));
        if (c.code == Board::CODE_COLUMN_LASER) f.ItemAt<NewColumnLaser>(5, 3)->ColumnLaserHit(nullptr);
        if (c.code == Board::CODE_CROSS_LASER) f.ItemAt<NewCrossLaser>(5, 3)->CrossLaserHit(nullptr);
        if (c.code == Board::CODE_ROW_LASER) f.ItemAt<NewRowlaser>(5, 3)->RowLaserHit(nullptr);
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 7; ++column) {
                NewBrick* brick = f.BrickAt(row, column);
                // Empty cells and the laser's own cell have no brick. Those bricks not listed must
                // still be at 5, so a laser that reaches too far fails as well.
                if (!brick) continue;
                const bool hit = std::find(c.hit.begin(), c.hit.end(), std::make_pair(row, column)) != c.hit.end();
                EXPECT_EQ(brick->mRank, hit ? 4 : 5) << "code " << c.code << " brick (" << row << ", " << column << ")";
            }
        }
    }
}

TEST(ItemBallChanger, ABallTakesADoubleLifeOnceAndAnUnusedItemStays) {
    BoardField f;
    f.Resume({Row({5, 0, 0, 5, 0, 6, 0})}, {});
    NewDoubleLife* used = f.ItemAt<NewDoubleLife>(0, 0);
    NewBall* ball = NewBall::Creat();
    ASSERT_NE(ball, nullptr);
    ball->transform()->SetParent(f.control->canvas, false);  // ball sizes are canvas units
    // Set after the parent, because the canvas's place and scale count in the world position.
    ball->transform()->SetPosition(Below(used));
    ball->mRigibody->SetVelocity({0, 8});
    f.StepSeconds(0.2f);
    EXPECT_TRUE(ball->isDoubleLife);
    EXPECT_EQ(ball->mRank, 2);
    // A second hit on the same ball, made directly, must leave its rank at 2 and not raise it
    // again.
    used->DoubleLifeHit(ball);
    EXPECT_EQ(ball->mRank, 2) << "one double life per ball";

    NewFaker* faker = f.ItemAt<NewFaker>(0, 5);
    NewBall* split = NewBall::Creat();
    split->transform()->SetParent(f.control->canvas, false);
    faker->FakerHit(split);
    EXPECT_TRUE(split->isFaker);
    // The ball was never placed by the test, so matching positions mean the hit moved it onto the
    // item.
    EXPECT_EQ(split->transform()->position().xy(), faker->transform()->position().xy());

    f.board->NextFloor();
    f.StepSeconds(0.6f);
    // The double life in column 0 and the faker in column 5 were used and go; the untouched double
    // life in column 3 keeps its cell and its object.
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0], Row({0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(f.ItemAt<NewDoubleLife>(0, 0), nullptr);
    EXPECT_NE(f.ItemAt<NewDoubleLife>(0, 3), nullptr);
    EXPECT_EQ(f.ItemAt<NewFaker>(0, 5), nullptr);
}

}  // namespace
}  // namespace board_test
