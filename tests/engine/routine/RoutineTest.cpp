// Routines: synchronous first part, waits that resume on the right frame or tick, stopping by handle
// and by deactivation, waiting on another routine, and frames reused from ended routines.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Empty, as a test needs nothing from it but a component to start routines on.
class Host : public Component {};

// GoogleTest builds a new fixture for each test, so no routine carries over. The scene is declared
// first because the two members below are initialised from it.
struct RoutineTest : ::testing::Test {
    Scene scene;
    GameObject* go = scene.CreateGameObject("host");
    Host* host = go->AddComponent<Host>();
};

// Never ends by itself. It counts once when started and once per resume, so n frames after the
// start the count is n + 1. The counter is held by reference and must outlive the routine.
Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StartingRunsTheFirstPartAtOnceAndNextFrameResumesOnALaterFrame) {
    int steps = 0;
    host->StartCoroutine(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(steps, 2);
    scene.Step(3, 1.0f / 60);
    EXPECT_EQ(steps, 5);
}

// Tells where its frame lives (through a local), waits a frame and counts its end.
Routine WhereAndWait(const void*& where, int& ended) {
    // Lives across the wait, so it is stored in the coroutine's frame, and its address identifies
    // that frame. Tests compare the address but never read through it.
    int local = 0;
    where = &local;
    co_await NextFrame{};
    ++ended;
}

TEST_F(RoutineTest, AnEndedRoutineLeavesItsFrameToTheNextButNeverToTwoAtOnce) {
    int ended = 0;
    const void* first = nullptr;
    const void* second = nullptr;
    const void* third = nullptr;
    host->StartCoroutine(WhereAndWait(first, ended));
    host->StartCoroutine(WhereAndWait(second, ended));
    EXPECT_NE(first, second) << "two live routines share no frame";
    // One frame resumes both routines and lets them end.
    scene.Step(2, 1.0f / 60);
    ASSERT_EQ(ended, 2);
    host->StartCoroutine(WhereAndWait(third, ended));
    EXPECT_TRUE(third == first || third == second) << "an ended routine's frame is made again";
    scene.Step(2, 1.0f / 60);
    EXPECT_EQ(ended, 3);
}

// Records the clock at the moment of resuming, so that a test can check both the frame and the
// time.
Routine WaitThenMark(float seconds, std::int64_t& frame, double& at) {
    co_await WaitForSeconds(seconds);
    frame = Time::frameCount;
    at = Time::time;
}

TEST_F(RoutineTest, ASecondsWaitResumesOnTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float dt;
        std::int64_t frames;  // frames after the start at which it resumes
    };
    // The expected count is 0.5 s divided by the frame time, rounded up: at 0.3 s one frame is too
    // short and the second reaches 0.6 s.
    for (const Case c :
         {Case{1.0f / 60, 30}, Case{0.3f, 2}, Case{0.02f, 25}, Case{0.25f, 2}, Case{0.5f, 2} /* clamped to 1/3 s */}) {
        Scene local;
        auto* h = local.CreateGameObject("h")->AddComponent<Host>();
        local.Frame(c.dt);  // start from inside a running game
        const std::int64_t startFrame = Time::frameCount;
        const double startTime = Time::time;
        std::int64_t frame = -1;
        double at = -1;
        h->StartCoroutine(WaitThenMark(0.5f, frame, at));
        // Three spare frames let a late resume show its actual frame number instead of the initial
        // -1.
        local.Step(static_cast<int>(c.frames) + 3, c.dt);
        EXPECT_EQ(frame - startFrame, c.frames) << "dt " << c.dt;
        EXPECT_GE(at - startTime, 0.5 - 1e-6) << "dt " << c.dt;
    }
}

// Waits anew after each tick, so it can be resumed several times within one long frame.
Routine CountTicks(int& ticks, int total) {
    for (int i = 0; i < total; ++i) {
        co_await WaitForFixedUpdate{};
        ++ticks;
    }
}

TEST_F(RoutineTest, FixedTickWaitsCountPhysicsTicksNotFrames) {
    int ticks = 0;
    // A total far above the ticks that will run, so the routine is still waiting at the end and
    // cannot limit the count.
    host->StartCoroutine(CountTicks(ticks, 1000));
    scene.Step(6, 1.0f / 60);  // 0.1 s: 5 ticks
    EXPECT_EQ(ticks, 5);
    scene.Frame(0.1f);  // one long frame: 5 more ticks, each resumes the routine once
    EXPECT_EQ(ticks, 10);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
    int steps = 0;
    RoutineHandle h = host->StartCoroutine(CountFrames(steps));
    scene.Frame(0.01f);
    go->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    go->SetActive(true);
    scene.Step(3, 0.01f);
    // One step at the start and one from the single frame before deactivation. The three frames
    // after reactivation add none.
    EXPECT_EQ(steps, 2);
    // An inactive object cannot start one.
    go->SetActive(false);
    // The unchanged count shows that not even the part before the first wait has run.
    EXPECT_FALSE(host->StartCoroutine(CountFrames(steps)).IsRunning());
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, StoppingByHandleAndByDestroy) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartCoroutine(CountFrames(a));
    RoutineHandle hb = host->StartCoroutine(CountFrames(b));
    ha.Stop();
    scene.Step(2, 0.01f);
    // Stopped before any frame, so only the step taken at the start counts. The other routine goes
    // on to 1 + 2 = 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    Destroy(go);
    scene.Frame(0.01f);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

Routine Inner(int& done) {
    co_await WaitForSeconds(0.1f);
    done = 1;
}

Routine Outer(Host* host, int& innerDone, int& outerDone) {
    co_await host->StartCoroutine(Inner(innerDone));
    // Gives 2 if the inner routine has finished by now and 1 if this line ran too early.
    outerDone = innerDone + 1;
}

TEST_F(RoutineTest, ARoutineCanWaitForAnotherAndForACondition) {
    int inner = 0, outer = 0;
    host->StartCoroutine(Outer(host, inner, outer));
    // 0.06 s in all, short of the inner wait of 0.1 s. The next five frames bring it to 0.16 s.
    scene.Step(3, 0.02f);
    EXPECT_EQ(outer, 0);
    scene.Step(5, 0.02f);
    EXPECT_EQ(outer, 2);

    bool ready = false;
    int after = 0;
    // Takes its variables as parameters, not captures: parameters are kept in the coroutine's
    // frame, while captures stay in the lambda object.
    auto waiter = [](bool& flag, int& out) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        out = 1;
    };
    host->StartCoroutine(waiter(ready, after));
    scene.Step(2, 0.02f);
    EXPECT_EQ(after, 0);
    ready = true;
    scene.Frame(0.02f);
    EXPECT_EQ(after, 1);
}

}  // namespace
