// A ball in flight: the bounce rule off the walls (and only the walls), the double life at the
// bottom, and the fall after balls-down that passes through bricks and reports back once.
#include <gtest/gtest.h>

#include "PlayerField.h"

using namespace engine;
using namespace playfield_test;

namespace {

struct BounceCase {
    float vy;
    bool wall;  // a wall, or a brick
    float expectedVy;
};

TEST(Ball, LeavesAWallNeverFlatterThanHalfAUnitPerSecond) {
    const BounceCase cases[] = {{0.2f, true, 0.5f}, {0.f, true, -0.5f},  {-0.3f, true, -0.5f},
                                {0.6f, true, 0.6f}, {0.2f, false, 0.2f}, {-0.3f, false, -0.3f}};
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "vy " << c.vy << (c.wall ? " off the wall" : " off a brick"));
        PlayerField f;
        if (!c.wall) f.Box("Brick", {200, 400}, {92, 92}, kBrickLayer);
        // Moving left at 8, 42 units (0.05 s) from what it meets.
        NewBall* ball = f.FlyingBall({c.wall ? 60.f : 306.f, 400}, {-8, c.vy});
        ASSERT_TRUE(f.StepUntil([&] { return ball->mRigibody->velocity().x > 0; }, 1));
        const Vector2 v = ball->mRigibody->velocity();
        EXPECT_NEAR(v.x, 8, 1e-3);
        EXPECT_NEAR(v.y, c.expectedVy, 1e-4);
    }
}

TEST(Ball, ADoubleLifeBouncesBackOnceFromTheLauncherHeight) {
    PlayerField f;
    NewBall* ball = f.FlyingBall({350, 100}, {3, -7});
    ball->DoubleLife();
    EXPECT_EQ(ball->mRank, 2);
    EXPECT_TRUE(ball->isDoubleLife);
    EXPECT_TRUE(ball->mDoubleLife->activeSelf());

    ASSERT_TRUE(f.StepUntil([&] { return ball->mRigibody->velocity().y > 0; }, 2));
    EXPECT_NEAR(ball->mRigibody->velocity().x, 3, 1e-3);
    EXPECT_NEAR(ball->mRigibody->velocity().y, 7, 1e-3);
    EXPECT_NEAR(ball->transform()->position().y, kLauncherWorldY, 1e-4);
    EXPECT_FALSE(ball->mDoubleLife->activeSelf());
    EXPECT_EQ(ball->mRank, 1);
    EXPECT_TRUE(f.returned.empty());

    // It flies up, comes down again and this time it is back.
    ASSERT_TRUE(f.StepUntil([&] { return !f.returned.empty(); }, 6));
    EXPECT_EQ(f.returned, std::vector<NewBall*>{ball});
    EXPECT_EQ(ball->mRank, 0);
    EXPECT_EQ(ball->mRigibody->velocity(), Vector2(0, 0));
    EXPECT_NEAR(ball->transform()->position().y, kLauncherWorldY, 1e-4);
    // A later arrival of a ball that is back is ignored.
    ball->CheckDead();
    EXPECT_EQ(f.returned.size(), 1u);
}

TEST(Ball, CheckDeadTurnsADownwardBallWithALifeLeftUpwards) {
    PlayerField f;
    NewBall* ball = f.FlyingBall({350, 300}, {3, -7});
    ball->DoubleLife();
    ball->CheckDead();
    EXPECT_NEAR(ball->mRigibody->velocity().x, 3, 1e-5);
    EXPECT_NEAR(ball->mRigibody->velocity().y, 7, 1e-5);
    EXPECT_NEAR(ball->transform()->position().y, kLauncherWorldY, 1e-4);
    EXPECT_NEAR(ball->transform()->position().x, f.WorldOf({350, 0}).x, 1e-4);
}

TEST(Ball, AFallingBallPassesThroughBricksAndIsBackOnceAtTheEndOfTheFall) {
    PlayerField f;
    auto* probe = f.Box("Brick", {350, 150}, {92, 92}, kBrickLayer)->AddComponent<CollisionProbe>();
    NewBall* ball = f.FlyingBall({350, 300}, {0, 8});
    ball->DoubleLife();  // dropped by the fall
    ball->FallDown();
    EXPECT_TRUE(ball->isFallingDown);
    EXPECT_EQ(ball->gameObject()->layer(), kFallingLayer);
    EXPECT_EQ(ball->mRank, 1);
    EXPECT_EQ(ball->mRigibody->velocity(), Vector2(0, 0));
    ball->FallDown();  // already falling: ignored

    f.StepSeconds(0.3f);
    EXPECT_TRUE(f.returned.empty()) << "the fall takes 0.4 s";
    f.StepSeconds(0.3f);
    EXPECT_EQ(f.returned, std::vector<NewBall*>{ball});
    EXPECT_EQ(probe->hits, 0);
    EXPECT_EQ(ball->mRank, 0);
    EXPECT_NEAR(ball->transform()->position().y, kLauncherWorldY, 1e-4);
    f.StepSeconds(1);
    EXPECT_EQ(f.returned.size(), 1u);
}

TEST(Ball, AFakerCloneIsPreparedSmallAndAlreadySplit) {
    PlayerField f;
    NewBall* clone = WidgetPool::Instance()->PopBall();
    clone->InitForFaker(f.player->mGun, 1, {2, 3}, nullptr);
    EXPECT_TRUE(clone->isFaker);
    EXPECT_TRUE(clone->isDoubleLife);
    EXPECT_EQ(clone->transform()->localScale(), Vector3(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(clone->mVelocity, Vector2(2, 3));
    EXPECT_EQ(clone->mRank, 1);
    EXPECT_EQ(clone->transform()->parent(), f.player->mGun);
    EXPECT_EQ(clone->gameObject()->layer(), kBallLayer);
    EXPECT_EQ(clone->mFace->sprite, f.control->mSkins[0]);
}

}  // namespace
