// Tweens: exact end values, one completion callback, easings at their ends, loops, death with the
// target, tweens made again from the storage of dead ones, and the tween-animation component played
// forward and backwards many times.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(EaseEvaluate(e, 0), 0) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(EaseEvaluate(e, 1), 1) << static_cast<int>(e);
    }
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f) << "back-out overshoots";
    EXPECT_NEAR(EaseEvaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5);
}

struct TweenTest : ::testing::Test {
    Scene scene;
    GameObject* go = scene.CreateGameObject("board");
};

TEST_F(TweenTest, ATweenLandsExactlyOnItsEndAndCallsBackOnce) {
    go->transform()->SetLocalPosition({0, 790, 0});
    int completions = 0;
    DOLocalMoveY(go->transform(), 690.1f, 0.5f)->SetEase(Ease::OutBack)->OnComplete([&] { ++completions; });
    scene.Step(29, 1.0f / 60);
    EXPECT_NE(go->transform()->localPosition().y, 690.1f);
    EXPECT_EQ(completions, 0);
    scene.Frame(1.0f / 60);  // 0.5 s of frames after it was made
    EXPECT_EQ(go->transform()->localPosition().y, 690.1f);
    scene.Step(30, 1.0f / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Of(scene).ActiveCount(), 0u) << "auto-kill";
}

TEST_F(TweenTest, DelayAndLoopsStretchTheTimeline) {
    float value = 0;
    auto t = DOTween::To([&] { return value; }, [&](float v) { value = v; }, 10.f, 0.2f)
                 ->SetDelay(0.1f)
                 ->SetLoops(3)
                 ->SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t->Duration(), 0.6f) << "loops included, delay excluded";
    scene.Step(4, 0.02f);  // still inside the delay
    EXPECT_EQ(value, 0);
    scene.Step(15, 0.02f);  // 0.1 s into... the second loop restarted from the start value
    EXPECT_LT(value, 10);
    scene.Step(30, 0.02f);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, AForeverTweenNeverCompletesAndDiesWithItsObject) {
    bool completed = false;
    auto t = DOScale(go->transform(), 1.5f, 0.5f)->SetEase(Ease::OutBounce)->SetLoops(-1)->OnComplete([&] {
        completed = true;
    });
    scene.Step(300, 1.0f / 60);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t->IsActive());
    Destroy(go);
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, AReusedTweenKeepsNothingOfItsLastLife) {
    // The path of a tween made when nothing is parked.
    const auto path = [&](float& value) {
        std::vector<float> seen;
        for (int frame = 0; frame < 40; ++frame) {
            scene.Frame(1.0f / 60);
            seen.push_back(value);
        }
        return seen;
    };
    float fresh = 2;
    Tween* first = DOTween::To([&] { return fresh; }, [&](float v) { fresh = v; }, 12.f, 0.5f).get();
    const std::vector<float> freshPath = path(fresh);

    // A tween with every option set, bound to an object, completed and let go.
    float old = 0;
    int oldCompletions = 0;
    auto held = std::make_shared<int>(0);
    GameObject* other = scene.CreateGameObject("other");
    Tween* configured = DOTween::To([&] { return old; }, [&](float v) { old = v; }, 5.f, 0.1f, other)
                            ->SetDelay(0.2f)
                            ->SetLoops(2)
                            ->SetEase(Ease::OutBounce)
                            ->SetUpdate(true)
                            ->OnComplete([&oldCompletions, held] { ++oldCompletions; })
                            .get();
    EXPECT_EQ(configured, first) << "the first tween's storage is made again";
    scene.Step(40, 1.0f / 60);
    ASSERT_EQ(oldCompletions, 1);
    EXPECT_EQ(held.use_count(), 1) << "a parked tween lets go of its callback";

    float reused = 2;
    auto t = DOTween::To([&] { return reused; }, [&](float v) { reused = v; }, 12.f, 0.5f);
    EXPECT_EQ(t.get(), configured) << "the parked tween is made again";
    Destroy(other);  // the old target going does not touch the new tween
    EXPECT_EQ(path(reused), freshPath);
    EXPECT_EQ(old, 5.f);
    EXPECT_EQ(oldCompletions, 1);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(t->Delay(), 0.f);
    EXPECT_EQ(t->Loops(), 1);
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    EXPECT_FALSE(t->ignoresTimeScale());
}

TEST_F(TweenTest, ACompletionCallbackRunsAtEveryCompletionUntilItIsReplaced) {
    // Small and large callables, and an empty std::function, which is no callback at all.
    std::vector<int> calls;
    auto large = std::make_shared<int>(7);
    const std::array<double, 8> padding{};  // makes the second callable too large to be kept inline
    float value = 0;
    auto t = DOTween::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 0.1f)->SetAutoKill(false);
    t->OnComplete(std::function<void()>{});
    t->Complete();
    EXPECT_TRUE(calls.empty());
    t->OnComplete([&calls, large, padding] { calls.push_back(*large + static_cast<int>(padding[0])); });
    EXPECT_EQ(large.use_count(), 2);
    t->Restart();
    t->Complete();
    t->Restart();
    t->Complete();
    EXPECT_EQ(calls, (std::vector<int>{7, 7})) << "kept for the next completion";
    // A callback that replaces itself: the new one is kept, the old one let go.
    t->OnComplete([&calls, &t] {
        calls.push_back(1);
        t->OnComplete([&calls] { calls.push_back(2); });
    });
    EXPECT_EQ(large.use_count(), 1);
    for (int i = 0; i < 3; ++i) {
        t->Restart();
        t->Complete();
    }
    EXPECT_EQ(calls, (std::vector<int>{7, 7, 1, 2, 2}));
}

TEST_F(TweenTest, TweenAnimationPlaysForwardAndBackwardsAgainAndAgain) {
    go->transform()->SetLocalScale({0, 0, 1});
    scene.BeginBuild();
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->kind = TweenAnimation::Kind::Scale;
    anim->endValue = {1, 1, 1};
    anim->duration = 0.3f;
    scene.EndBuild();
    EXPECT_FLOAT_EQ(anim->Duration(), 0.3f);

    for (int round = 0; round < 3; ++round) {
        anim->DOPlayForward();
        scene.Step(20, 1.0f / 60);
        EXPECT_EQ(go->transform()->localScale().x, 1.0f) << "round " << round;
        anim->DOPlayForward();  // already complete: nothing happens
        scene.Step(2, 1.0f / 60);
        EXPECT_EQ(go->transform()->localScale().x, 1.0f);
        anim->DOPlayBackwards();
        scene.Step(20, 1.0f / 60);
        EXPECT_EQ(go->transform()->localScale().x, 0.0f) << "round " << round;
        EXPECT_TRUE(anim->tween()->IsActive()) << "never kills itself";
    }
    // Backwards on a tween at its start only marks it; rewind pauses at the start.
    anim->DOPlayBackwards();
    scene.Step(5, 1.0f / 60);
    EXPECT_EQ(go->transform()->localScale().x, 0.0f);
    anim->DORestart();
    scene.Step(5, 1.0f / 60);
    EXPECT_GT(go->transform()->localScale().x, 0.0f);
    anim->DORewind();
    EXPECT_EQ(go->transform()->localScale().x, 0.0f);
    scene.Step(5, 1.0f / 60);
    EXPECT_EQ(go->transform()->localScale().x, 0.0f);
}

}  // namespace
