// The pools: filled once, grown only when a list runs dry (bursts by what is alive within 4 s, balls
// by the largest volley), balls reused; and the bomb and beam effects, made collapsed under a parent
// and gone after 0.8 s.
#include <gtest/gtest.h>

#include <functional>

#include "PlayerField.h"
#include "game/playfield/UIEFBomb.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"

using namespace engine;
using namespace playfield_test;

namespace {

// Checks the pool by the size of its lists and by what is active in them. A list holds what is
// idle: a pop takes the object at the back and activates it, or makes a new one when the list is
// dry. Bursts return by themselves after 4 s, balls through RecycleBall, and the scene's object
// count shows whether anything new was made. The bomb and beam effects are created for one show
// and then destroyed, not pooled. AllIdle is also true for an empty list, so sizes are checked
// beside it.
bool AllIdle(const std::vector<GameObject*>& list) {
    for (GameObject* o : list) {
        if (o->activeSelf()) return false;
    }
    return true;
}

TEST(Pool, StartsWithFiftyBallsAndTheBurstsAllIdle) {
    PlayerField f;
    WidgetPool* pool = WidgetPool::Instance();
    EXPECT_EQ(pool->balls.size(), 50u);
    for (NewBall* ball : pool->balls) {
        EXPECT_FALSE(ball->gameObject()->activeSelf());
        EXPECT_EQ(ball->transform()->parent(), nullptr);
    }
    EXPECT_EQ(pool->brickBreakEffects.size(), 10u);
    EXPECT_EQ(pool->brickBreakChallengeEffects.size(), 10u);
    EXPECT_EQ(pool->addBallBreakEffects.size(), 5u);
    EXPECT_EQ(pool->addCoinBreakEffects.size(), 5u);
    for (auto* list : {&pool->brickBreakEffects, &pool->brickBreakChallengeEffects, &pool->addBallBreakEffects,
                       &pool->addCoinBreakEffects}) {
        EXPECT_TRUE(AllIdle(*list));
    }
}

TEST(Pool, ElevenBreaksWithinFourSecondsGrowTheBurstsToElevenForGood) {
    PlayerField f;
    WidgetPool* pool = WidgetPool::Instance();
    std::vector<GameObject*> taken;
    // The eleven are taken from 0 to 3.0 s, all before the first is due back at 4 s, so the last
    // pop finds the list dry and makes an eleventh burst.
    for (int i = 0; i < 11; ++i) {
        GameObject* burst = pool->PopBrickBreakEffect();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->activeSelf());
        taken.push_back(burst);
        f.StepSeconds(0.3f);
    }
    EXPECT_TRUE(pool->brickBreakEffects.empty());
    f.StepSeconds(4);
    EXPECT_EQ(pool->brickBreakEffects.size(), 11u);
    EXPECT_TRUE(AllIdle(pool->brickBreakEffects));
    // Spread over more than 4 s, eleven more breaks need no new burst.
    const std::size_t objects = f.scene->ObjectCount();
    // At one every 0.5 s about eight are out at a time, within the eleven there are now.
    for (int i = 0; i < 11; ++i) {
        pool->PopBrickBreakEffect();
        f.StepSeconds(0.5f);
    }
    EXPECT_EQ(f.scene->ObjectCount(), objects);
    f.StepSeconds(4);
    EXPECT_EQ(pool->brickBreakEffects.size(), 11u);
}

TEST(Pool, EachBurstKindComesBackFourSecondsAfterItWasTaken) {
    PlayerField f;
    WidgetPool* pool = WidgetPool::Instance();
    const struct {
        std::function<GameObject*()> pop;
        std::vector<GameObject*>* list;
        std::size_t size;
    } kinds[] = {{[&] { return pool->PopBrickBreakEffect(); }, &pool->brickBreakEffects, 10},
                 {[&] { return pool->PopBrickBreakChallengeEffect(); }, &pool->brickBreakChallengeEffects, 10},
                 {[&] { return pool->PopAddBallBreakEffect(); }, &pool->addBallBreakEffects, 5},
                 {[&] { return pool->PopAddCoinBreakEffect(); }, &pool->addCoinBreakEffects, 5}};
    for (const auto& kind : kinds) {
        GameObject* burst = kind.pop();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(kind.list->size(), kind.size - 1);
        // The checks at 3.9 s and 4.1 s stand on either side of the 4 s a burst is out.
        f.StepSeconds(3.9f);
        EXPECT_TRUE(burst->activeSelf());
        f.StepSeconds(0.2f);
        EXPECT_FALSE(burst->activeSelf());
        EXPECT_EQ(kind.list->back(), burst);
        EXPECT_EQ(kind.list->size(), kind.size);
    }
}

TEST(Pool, ASixtyBallVolleyLeavesSixtyBallsInThePool) {
    PlayerField f(60);
    f.player->Shoot(90);
    EXPECT_EQ(f.player->mBalls.size(), 60u);
    // Shoot takes all sixty at once, not as they leave: fifty from the list and ten newly made,
    // which then stay in the pool.
    EXPECT_TRUE(WidgetPool::Instance()->balls.empty());
    ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 20));
    EXPECT_EQ(WidgetPool::Instance()->balls.size(), 60u);
}

TEST(Pool, BallsAreReusedAndNeverListedTwice) {
    PlayerField f;
    WidgetPool* pool = WidgetPool::Instance();
    const std::size_t objects = f.scene->ObjectCount();
    NewBall* next = pool->balls.back();
    NewBall* ball = pool->PopBall();
    EXPECT_EQ(ball, next);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(pool->balls.size(), 49u);
    pool->RecycleBall(ball);
    // The second recycle must add nothing, or the pool would later hand out the same ball twice.
    pool->RecycleBall(ball);
    EXPECT_EQ(pool->balls.size(), 50u);
    EXPECT_EQ(pool->balls.back(), ball);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    for (int i = 0; i < 50; ++i) pool->PopBall();
    EXPECT_EQ(f.scene->ObjectCount(), objects) << "fifty balls out and none made";
}

// One kind of effect behind common signatures. show casts the component back to its own type, so
// it must get what create of the same case returned.
struct EffectCase {
    const char* name;
    std::function<Component*(Transform*)> create;
    std::function<void(Component*, Vector3)> show;
    // An axis at 0 is one that opens: y for the row beam, x for the column beam, all three for the
    // bomb.
    Vector3 collapsed;
    Vector3 shownAt;  // for a show at (1, 2)
};

TEST(Effects, OpenFromTheirCollapsedScaleAndDestroyThemselvesAfterPointEightSeconds) {
    const EffectCase cases[] = {
        {"bomb",
         [](Transform* p) { return UIEFBomb::Creat(p); },
         [](Component* c, Vector3 at) { static_cast<UIEFBomb*>(c)->ShowBombAnimtion(at); },
         {0, 0, 0},
         {1, 2, 0}},
        {"row laser",
         [](Transform* p) { return UIEFRowLaser::Creat(p); },
         [](Component* c, Vector3 at) { static_cast<UIEFRowLaser*>(c)->ShowRowLaserAnimtion(at); },
         {1, 0, 1},
         {0, 2, 0}},
        {"column laser",
         [](Transform* p) { return UIEFColumnLaser::Creat(p); },
         [](Component* c, Vector3 at) { static_cast<UIEFColumnLaser*>(c)->ShowColumnLaserAnimtion(at); },
         {0, 1, 1},
         {1, 0, 0}},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerField f;
        Component* effect = c.create(f.control->canvas);
        ASSERT_NE(effect, nullptr);
        Transform* t = effect->transform();
        EXPECT_EQ(t->parent(), f.control->canvas);
        EXPECT_EQ(t->localScale(), c.collapsed);
        EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
        c.show(effect, {1, 2, 0});
        // The row beam takes only the y of the point and the column beam only its x; the other
        // coordinate stays 0.
        EXPECT_NEAR(Vector3::Distance(t->position(), c.shownAt), 0, 1e-4);
        // Turns false once the object is destroyed. t and effect are plain pointers and must not
        // be used after that.
        const Ref<GameObject> object = effect->gameObject();
        f.StepSeconds(0.4f);
        EXPECT_EQ(t->localScale(), Vector3(1, 1, 1)) << "opened";
        // This makes 0.75 s, just short of the 0.8 s; the next step makes it 0.85 s.
        f.StepSeconds(0.35f);
        EXPECT_TRUE(object);
        f.StepSeconds(0.1f);
        EXPECT_FALSE(object);
    }
}

}  // namespace
