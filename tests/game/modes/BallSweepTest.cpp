// Balls at top speed on the real endless scene never pass through a wall or a brick: volleys of
// balls fired at the speed-up speed in every direction fly among full floors of bricks, and after
// every physics tick each ball is inside the walls (sunk into none by more than 2 units) and its
// centre outside every brick's solid shape. Continuous collision is what keeps them so: with the
// world's continuous physics switched off, balls sink deeper into the walls in every one of these
// volleys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "scene/EndlessScreen.h"

namespace {

using endless_screen::kBottomBorderTop;
using endless_screen::kFieldWidth;
using endless_screen::kTopWall;

constexpr float kBallRadius = 18;     // the ball template's circle, field units
constexpr float kBrickHalfSide = 46;  // the endless brick's solid square
constexpr float kTick = 0.02f;

TEST(BallSweep, AtTopSpeedNoBallPassesAWallOrABrick) {
    for (const float launch : {12.f, 37.f, 64.f, 90.f, 118.f, 151.f, 170.f}) {
        SCOPED_TRACE(launch);
        EndlessFixture f;
        // Six full floors of bricks too strong to break, resumed.
        f.game()->GameBackHome(false);
        DataUser::Instance()->SetBallNumAndBoardList(40, DataUser::Floors(6, std::vector<int>(7, 1)));
        DataUser::Instance()->SetBoardValueList(DataUser::Floors(6, std::vector<int>(7, 999999)));
        f.Restart();
        f.StepSeconds(1.5f);
        // The bottom border sends no ball home: the volley bounces on for the whole run.
        for (auto* check : f.scene->Find("Canvas")->GetComponentsInChildren<BottomBorderCheck>())
            engine::Destroy(check);
        f.control->mBallSpeed = UIControl::MAX_BALL_SPEED;
        f.player()->Shoot(launch);
        const engine::Transform* field = f.player()->transform()->parent();
        std::vector<engine::Vector2> bricks;
        for (const NewBrick* brick : f.board()->gameObject()->GetComponentsInChildren<NewBrick>()) {
            const engine::Vector3 p = brick->transform()->position();
            bricks.push_back(field->InverseTransformPoint({p.x, p.y}));
        }
        ASSERT_EQ(bricks.size(), 42u);
        int outside = 0, inBrick = 0, ticks = 0;
        float fastest = 0;
        for (; ticks < 12 * 50; ++ticks) {  // 12 s of flight, one physics tick a frame
            f.scene->Step(1, kTick);
            for (const NewBall* ball : f.player()->mShootedBalls) {
                const engine::Vector3 p = ball->transform()->position();
                const engine::Vector2 at = field->InverseTransformPoint({p.x, p.y});
                fastest = std::max(fastest, ball->mRigibody->velocity().Magnitude());
                if (at.x < kBallRadius - 2 || at.x > kFieldWidth - kBallRadius + 2 ||
                    at.y > kTopWall - kBallRadius + 2 || at.y < kBottomBorderTop + kBallRadius - 2)
                    ++outside;
                for (const engine::Vector2& b : bricks) {
                    if (std::fabs(at.x - b.x) < kBrickHalfSide && std::fabs(at.y - b.y) < kBrickHalfSide) ++inBrick;
                }
            }
        }
        EXPECT_EQ(f.player()->mShootedBalls.size(), 40u);
        EXPECT_GE(fastest, static_cast<float>(UIControl::MAX_BALL_SPEED) - 0.01f);
        EXPECT_EQ(outside, 0) << "ball positions beyond a wall";
        EXPECT_EQ(inBrick, 0) << "ball positions inside a brick";
        int hits = 0;
        for (const NewBrick* brick : f.board()->gameObject()->GetComponentsInChildren<NewBrick>())
            hits += 999999 - brick->mRank;
        EXPECT_GT(hits, 200) << "the balls keep hitting the bricks";
    }
}

}  // namespace
