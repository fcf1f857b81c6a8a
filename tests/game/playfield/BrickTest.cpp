// Bricks: their number and colour, hits by balls, breaking with a burst in their colour, the warning
// pulse and the chains of laser bricks.
#include "BoardField.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "game/playfield/NewIronBrick.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"

namespace board_test {
namespace {

// Plays single bricks and small resumed boards through a brick's life: taking number and colour,
// popping in, being hit, warning and breaking. MakeBrick lays a lone brick that the grid does not
// know of, which suits checks on the brick itself. Where the grid's cells matter, the tests call
// Resume with rows of codes and values and fetch the bricks with BrickAt. Changes made by a direct
// hit are checked at once, while tweens, physics and the removal of objects need the scene stepped
// first.
NewBrick* MakeBrick(BoardField& f, int kind, int row, int column, int rank) {
    NewBrick* brick = NewBrick::Create(kind);
    EXPECT_NE(brick, nullptr);
    brick->Init(f.board->mBrickParent, row, column, rank);
    return brick;
}

TEST(Brick, ColourFollowsTheNumberFromTheNormalOrTheDoubledPalette) {
    BoardField f;
    struct Case {
        int row, rank, hits;
        // Doubling is settled by the starting number and the row, and hits do not undo it: 40 in
        // row 19 is still doubled after 38 hits, with 2 left. In row 8 the number 9, one more than
        // the row, is not doubled, while 5 in row 2 is.
        Color colour;
        bool doubled;
    } cases[] = {
        {8, 9, 0, Rgb(40, 160, 210), false},   {7, 8, 0, Rgb(60, 100, 230), false},
        {6, 7, 0, Rgb(240, 180, 30), false},   {0, 1, 0, Rgb(40, 160, 210), false},
        {19, 40, 0, Rgb(230, 60, 100), true},  {19, 40, 38, Rgb(240, 120, 30), true},
        {19, 19, 0, Rgb(40, 180, 140), false}, {2, 5, 2, Rgb(160, 50, 230), true},
    };
    for (const Case& c : cases) {
        NewBrick* brick = MakeBrick(f, NewBrick::ENDLESS_TYPE, c.row, 0, c.rank);
        // Each case leaves at least one point, so the brick is still alive when its colour and
        // text are read.
        for (int i = 0; i < c.hits; ++i) brick->BrickHit();
        EXPECT_EQ(brick->mIsDouble, c.doubled) << c.rank << " in row " << c.row;
        EXPECT_EQ(brick->mFace->color, c.colour) << c.rank << " in row " << c.row << " after " << c.hits;
        EXPECT_EQ(brick->mRankText->text, std::to_string(c.rank - c.hits));
    }
}

TEST(Brick, LevelShapesTakeTheLevelPaletteAndTheirProperty) {
    BoardField f;
    NewBrick* plain = MakeBrick(f, 0, 0, 0, 1);
    // Number 1 in row 0 is not doubled and takes the first colour of the list.
    EXPECT_EQ(plain->mFace->color, plain->mChallengeColorList.at(0));
    NewBrick* doubled = MakeBrick(f, 3, 0, 1, 2);
    // Number 2 in row 0 is doubled and picks its colour by the number itself, wrapped round at the
    // length of the list.
    EXPECT_EQ(doubled->mFace->color, doubled->mChallengeColorList.at(2 % doubled->mChallengeColorList.size()));
    // The order matters: the loop below pairs entry 0 with kind 5, up to entry 3 with kind 8.
    // Kinds 0 to 4 match no entry, so all four flags must be false for them.
    const bool NewBrick::*flags[] = {&NewBrick::isBombBrick, &NewBrick::isRowLaserBrick, &NewBrick::isColumnBrick,
                                     &NewBrick::isCrossBrick};
    for (int kind = 0; kind <= 8; ++kind) {
        NewBrick* brick = NewBrick::Create(kind);
        ASSERT_NE(brick, nullptr) << kind;
        EXPECT_EQ(brick->mType, kind);
        for (int flag = 0; flag < 4; ++flag) EXPECT_EQ(brick->*flags[flag], kind == 5 + flag) << kind;
    }
    NewBrick* level = MakeBrick(f, 0, 2, 3, 4);
    // Level cells are 80 apart: column 3 gives x = 240 and row 2 gives y = 160.
    EXPECT_EQ(level->transform()->anchoredPosition(), Vector2(240, 160));
}

TEST(Brick, EveryShapeDrawsItsArtAndTakesItsSolidShapeOnceItHasPoppedIn) {
    BoardField f;
    std::vector<NewBrick*> bricks = {MakeBrick(f, NewBrick::ENDLESS_TYPE, 0, 0, 3)};
    // There are nine kinds for seven columns, so kinds 7 and 8 share cells with 0 and 1. That does
    // not matter to checks made on each brick by itself.
    for (int kind = 0; kind <= 8; ++kind) bricks.push_back(MakeBrick(f, kind, 1, kind % 7, 3));
    NewIronBrick* iron = NewIronBrick::Create(1);
    ASSERT_NE(iron, nullptr);
    iron->Init(f.board->mBrickParent, 2, 0);
    // The collider's shapes are looked at after the pop-in, which takes less than 0.6 seconds.
    f.StepSeconds(0.6f);
    for (NewBrick* brick : bricks) {
        EXPECT_FALSE(brick->mFace->sprite->missing()) << brick->mType;
        EXPECT_GT(brick->GetComponent<Collider2D>()->shapeCount(), 0) << brick->mType;
        EXPECT_FALSE(brick->GetComponent<Collider2D>()->isTrigger());
    }
    EXPECT_FALSE(iron->GetComponent<SpriteRenderer>()->sprite->missing());
    EXPECT_GT(iron->GetComponent<Collider2D>()->shapeCount(), 0);
    EXPECT_EQ(iron->transform()->anchoredPosition(), Vector2(0, 160));
}

TEST(Brick, InitWithoutAPositiveNumberGivesABrickOfOne) {
    BoardField f;
    // Zero and a negative number both become 1, which in row 3 is too small to be doubled.
    for (int rank : {0, -5}) {
        NewBrick* brick = MakeBrick(f, NewBrick::ENDLESS_TYPE, 3, 2, rank);
        EXPECT_EQ(brick->mRank, 1);
        EXPECT_EQ(brick->mRankText->text, "1");
        EXPECT_FALSE(brick->mIsDouble);
    }
}

TEST(Brick, PopsInOnItsCell) {
    BoardField f;
    NewBrick* brick = MakeBrick(f, NewBrick::ENDLESS_TYPE, 4, 6, 3);
    // Endless cells are 100 apart: column 6 gives x = 600 and row 4 gives y = 400. The place is
    // right at once, and just the scale starts from zero.
    EXPECT_EQ(brick->transform()->anchoredPosition(), Vector2(600, 400));
    EXPECT_EQ(brick->transform()->localScale().x, 0);
    f.StepSeconds(0.25f);
    EXPECT_GT(brick->transform()->localScale().x, 0.5f);
    f.StepSeconds(0.3f);
    // By now 0.55 seconds have passed, and the scale must have landed on exactly 1.
    EXPECT_EQ(brick->transform()->localScale(), Vector3(1, 1, 1));
}

TEST(Brick, ABallTakesOnePointOffAndAFallingBallNothing) {
    BoardField f;
    f.Resume({Row({0, 0, 0, 1, 0, 0, 0})}, {Row({3, 3, 3, 3, 3, 3, 3})});
    NewBrick* brick = f.BrickAt(0, 3);
    const Vector3 centre = brick->transform()->position();
    // The falling ball goes first, while the brick still has its full 3, so a hit by it would show
    // at once. It differs from the second ball in its layer alone.
    f.BallBody(kFallingLayer, centre - Vector3(0, 0.8f, 0), {0, 8});
    f.StepSeconds(0.3f);
    EXPECT_EQ(brick->mRank, 3);
    f.BallBody(kBallLayer, centre - Vector3(0, 0.8f, 0), {0, 8});
    f.StepSeconds(0.3f);
    EXPECT_EQ(brick->mRank, 2);
    // The hit must reach the grid's stored value as well as the brick, or the two would disagree.
    EXPECT_EQ(f.board->mGrid.mBoardValueList[0][3], 2);
}

TEST(Brick, BreakingBurstsInItsColourAndClearsItsCell) {
    BoardField f;
    f.Resume({Row({0, 1, 0, 0, 0, 0, 0})}, {Row({9, 9, 9, 9, 9, 9, 9})});
    NewBrick* brick = f.BrickAt(0, 1);
    // The ninth hit breaks the brick. The cell's code, value and reference are then checked
    // without a step between, so clearing them cannot wait for the next frame.
    for (int i = 0; i < 9; ++i) brick->BrickHit();
    EXPECT_EQ(f.board->mGrid.mBoardBrickList[0][1], 0);
    EXPECT_EQ(f.board->mGrid.mBoardValueList[0][1], 0);
    EXPECT_EQ(f.BrickAt(0, 1), nullptr);
    int bursts = 0;
    // Searches the whole scene, as the burst need not lie below the board, and filters by name so
    // that other particle systems are not counted.
    for (GameObject* root : f.scene->RootObjects()) {
        for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>()) {
            if (ps->gameObject()->name() != "ef_hit_blockbreak") continue;
            ++bursts;
            // A doubled brick (9 in row 0) at its last point: 1 in the doubled palette.
            EXPECT_EQ(ps->startColor, Rgb(210, 50, 230));
        }
    }
    EXPECT_EQ(bursts, 1);
    brick->BrickHit();  // a further hit in the same frame changes nothing
    f.Step(1);
    // The step comes first because the object leaves its parent later than its cell is cleared.
    EXPECT_EQ(f.board->mBrickParent->childCount(), 0);
}

TEST(Brick, TheWarningPulseStartsSixRowsBelowTheNewestRowOnce) {
    BoardField f;
    // The pulse needs a distance of more than six rows. At floor 19 row 13 is six away and stays
    // still, and at floor 20 it is seven away and pulses, while row 14 is then six away and does
    // not.
    NewBrick* warned = MakeBrick(f, NewBrick::ENDLESS_TYPE, 13, 0, 5);
    NewBrick* higher = MakeBrick(f, NewBrick::ENDLESS_TYPE, 14, 1, 5);
    f.StepSeconds(0.6f);
    for (NewBrick* brick : {warned, higher}) brick->UpdateWarningState(19);
    f.StepSeconds(0.3f);
    EXPECT_EQ(warned->mRankText->transform()->localScale().x, 1);
    for (NewBrick* brick : {warned, higher}) brick->UpdateWarningState(20);
    // The scale swings during the pulse, so the peak over 60 frames is taken. A single sample
    // might fall near the resting size.
    float largest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        f.Step(1);
        largest = std::max(largest, warned->mRankText->transform()->localScale().x);
        EXPECT_EQ(higher->mRankText->transform()->localScale().x, 1);
    }
    EXPECT_GT(largest, 1.4f);
    // Seen again at the same floor (a continue) and at the next: the bump of the number and still
    // one pulse.
    warned->UpdateWarningState(20);
    warned->UpdateWarningState(21);
    // Kill returns how many tweens it stopped, so a second pulse started by the repeated calls
    // would make this 3.
    EXPECT_EQ(DOTween::Kill(warned->mRankText->gameObject()), 2);
}

TEST(Brick, ALaserBrickSetsOffTheLaserBricksItBreaks) {
    BoardField f;
    // The brick at (1, 0) has one point and the others five, so a single hit starts the chain, and
    // the rest can break at once only through the lasers.
    f.Resume({Row({0, 1, 0, 0, 0, 0, 0}), Row({1, 1, 1, 0, 0, 0, 0})},
             {Row({5, 5, 5, 5, 5, 5, 5}), Row({1, 5, 5, 5, 5, 5, 5})});
    // A row laser at (1, 0); its row holds a column-laser brick at (1, 1), whose column reaches (0, 1).
    f.BrickAt(1, 0)->InitBrickPropKind(6);
    f.BrickAt(1, 1)->InitBrickPropKind(7);
    f.BrickAt(1, 0)->BrickHit();
    // Row 1 is emptied by the row laser, including the plain brick at (1, 2), and (0, 1) goes by
    // the column laser.
    for (int row = 0; row < 2; ++row) EXPECT_TRUE(f.board->GetRowBricks(row).empty()) << row;
    // One effect of each kind: a laser brick that is reached again while it breaks must not fire
    // twice.
    EXPECT_EQ(f.CountOf<UIEFRowLaser>(), 1);
    EXPECT_EQ(f.CountOf<UIEFColumnLaser>(), 1);
}

}  // namespace
}  // namespace board_test
