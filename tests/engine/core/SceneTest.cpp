// The frame contract game code relies on: the order of one frame, the lifecycle of a component,
// deferred destruction and activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"

using namespace engine;

namespace {

// Where the hooks write. The fixture points it at the running test's trace and clears it
// afterwards, and while it is null Trace does nothing.
std::vector<std::string>* gTrace = nullptr;
void Trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// Writes one entry per lifecycle hook. Outside a build, Awake and OnEnable run inside AddComponent
// and so carry the default tag; a tag set afterwards shows only from the next hook on.
class Recorder : public Component {
public:
    std::string tag = "c";
    void Awake() override { Trace(tag + ".Awake"); }
    void OnEnable() override { Trace(tag + ".OnEnable"); }
    void Start() override { Trace(tag + ".Start"); }
    void FixedUpdate() override { Trace(tag + ".FixedUpdate"); }
    void Update() override { Trace(tag + ".Update"); }
    void LateUpdate() override { Trace(tag + ".LateUpdate"); }
    void OnDisable() override { Trace(tag + ".OnDisable"); }
    void OnDestroy() override { Trace(tag + ".OnDestroy"); }
};

// Marks the four points where the scene hands control to its systems, so that their place among
// the component hooks shows in the trace.
class PhaseSystem : public EngineSystem {
public:
    void BeginFrame() override { Trace("input"); }
    void FixedStep(float) override { Trace("physics"); }
    void AfterUpdate(float) override { Trace("tweens"); }
    void Render() override { Trace("render"); }
};

// Starts one endless routine per kind of wait, to show where in the frame each kind is resumed.
class PhaseRoutines : public Component {
public:
    void Start() override {
        StartCoroutine(Loop(Kind::Fixed));
        StartCoroutine(Loop(Kind::Frame));
        StartCoroutine(Loop(Kind::End));
    }

private:
    enum class Kind { Fixed, Frame, End };
    // Waits before it writes, so each entry marks the moment of resuming and not the moment the
    // routine was started.
    Routine Loop(Kind kind) {
        for (;;) {
            switch (kind) {
                case Kind::Fixed:
                    co_await WaitForFixedUpdate{};
                    Trace("routine.fixed");
                    break;
                case Kind::Frame:
                    co_await NextFrame{};
                    Trace("routine.frame");
                    break;
                case Kind::End:
                    co_await WaitForEndOfFrame{};
                    Trace("routine.end");
                    break;
            }
        }
    }
};

// A scene local to a test body is destroyed before TearDown runs, so hooks called while it goes
// still find a live trace.
struct SceneTest : ::testing::Test {
    std::vector<std::string> trace;
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
};

// The second frame is the one compared, because the first also contains the Start calls and the
// launch of the routines. At 0.02 seconds per frame, each frame has exactly one fixed tick.
TEST_F(SceneTest, OneFrameRunsInTheEngineOrder) {
    Scene scene;
    scene.AddSystem<PhaseSystem>();
    GameObject* go = scene.CreateGameObject("o");
    go->AddComponent<Recorder>();
    go->AddComponent<PhaseRoutines>();
    scene.Frame(0.02f);  // first frame: Start, then one fixed tick
    trace.clear();
    scene.Frame(0.02f);
    // Each routine resumes right after its phase: the fixed one after physics, the per-frame one
    // after Update and before tweens, the last one after rendering.
    const std::vector<std::string> expected = {"input",    "c.FixedUpdate", "physics", "routine.fixed",
                                               "c.Update", "routine.frame", "tweens",  "c.LateUpdate",
                                               "render",   "routine.end"};
    EXPECT_EQ(trace, expected);
}

// Awake and OnEnable run at once when the component is added, while Start waits for the first
// frame. That frame lasts 0.01 seconds, half a fixed step, so no FixedUpdate appears.
TEST_F(SceneTest, LifecycleHooksComeInOrderAndStartPrecedesTheFirstUpdate) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("o");
    go->AddComponent<Recorder>();
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    scene.Frame(0.01f);  // no fixed tick yet
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

// Systems that another system brings in on first use, during its own turn.
class NamedSystem : public EngineSystem {
public:
    NamedSystem(std::string name, int order) : mName(std::move(name)), mOrder(order) {}
    int Order() const override { return mOrder; }
    void AfterUpdate(float) override { Trace(mName); }

private:
    std::string mName;
    int mOrder;
};

// Grows the system list while the scene is walking it. A walk that held on to an element's address
// or to a fixed position could crash, skip a system or run one twice.
class SystemAddingSystem : public EngineSystem {
public:
    // Sits between the two orders it adds, 10 and 90, so new systems land on both sides of it.
    int Order() const override { return 50; }
    void AfterUpdate(float) override {
        Trace("adder");
        // Without this guard every frame would add eight more systems.
        if (mAdded) return;
        mAdded = true;
        // Enough systems to move the list in memory, before and after this one.
        for (int i = 0; i < 8; ++i) mScene->AddSystem<NamedSystem>(i % 2 ? "late" : "early", i % 2 ? 90 : 10);
    }
    // Must be set before the first frame, because AfterUpdate uses it without a check.
    Scene* mScene = nullptr;

private:
    bool mAdded = false;
};

TEST_F(SceneTest, ASystemAddedDuringTheSystemsTurnsJoinsInOrder) {
    Scene scene;
    scene.AddSystem<SystemAddingSystem>()->mScene = &scene;
    scene.Frame(0.01f);
    // In the first frame only the four late systems follow the adder. The early ones sort before
    // it, and their turn in this phase has already passed.
    const std::vector<std::string> late(4, "late");
    std::vector<std::string> expected = {"adder"};
    expected.insert(expected.end(), late.begin(), late.end());
    EXPECT_EQ(trace, expected) << "those sorted after the adder run in the same phase, once";
    trace.clear();
    scene.Frame(0.01f);
    // From the second frame on all nine take part in order: four early, the adder, four late.
    expected = std::vector<std::string>(4, "early");
    expected.push_back("adder");
    expected.insert(expected.end(), late.begin(), late.end());
    EXPECT_EQ(trace, expected);
}

// Between BeginBuild and EndBuild a new component stays silent, so its Awake already sees the
// fields the builder gave it. Here that is the tag "brick" in place of the default "c".
TEST_F(SceneTest, ABuildDefersAwakeUntilTheBuilderHasSetItsFields) {
    Scene scene;
    scene.BeginBuild();
    auto* r = scene.CreateGameObject("o")->AddComponent<Recorder>();
    r->tag = "brick";
    EXPECT_TRUE(trace.empty());
    scene.EndBuild();
    EXPECT_EQ(trace, (std::vector<std::string>{"brick.Awake", "brick.OnEnable"}));
}

// Marking the parent hides the whole branch from references and lookups at once, but the objects
// stay allocated and still run the current frame.
TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", parent->transform());
    child->AddComponent<Recorder>()->tag = "child";
    Ref<GameObject> childRef(child);
    scene.Frame(0.005f);  // short frames: no fixed tick in this test
    trace.clear();

    Destroy(parent);
    EXPECT_FALSE(childRef) << "a reference reads null once its object (or a parent) is marked";
    EXPECT_EQ(scene.Find("parent"), nullptr) << "an object marked for destruction is not found";
    EXPECT_EQ(scene.ObjectCount(), 2u) << "the objects themselves live until the end of the frame";
    scene.Frame(0.005f);
    // Asked again now that the object is freed: the reference must still read null and not reach
    // into released memory.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // It still got its frame before going, then OnDisable and OnDestroy.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
}

// The child's own flag stays true while its parent is off; only its state in the hierarchy
// changes, and this is what drives OnDisable and OnEnable.
TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", parent->transform());
    child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries from adding the component. No frame has run yet, so
    // Start is still to come, and it follows the second OnEnable.
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    scene.Frame(0.005f);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"})) << "no Start or Update while inactive";
    parent->SetActive(true);
    scene.Frame(0.005f);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

// A component added to an inactive object gets no Awake until the object is switched on, so code
// must not count on Awake having run right after AddComponent.
TEST_F(SceneTest, ComponentsOfAnObjectBuiltInactiveAwakeOnFirstActivation) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("o");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(SceneTest, HierarchyLookupsAndSiblingOrder) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("Canvas");
    GameObject* a = scene.CreateGameObject("A", root->transform());
    GameObject* b = scene.CreateGameObject("B", root->transform());
    scene.CreateGameObject("Title", b->transform());
    EXPECT_EQ(scene.Find("Canvas/B/Title")->transform()->parent(), b->transform());
    // A starts at index 0 and B at 1. Moving A to the end shifts B to 0 and leaves A at 1.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(1), a->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->AddComponent<Recorder>();
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    b->SetActive(false);
    // The search skips inactive objects unless true is passed, so the same component is found,
    // lost and found again.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

// Sixty frames of 1/60 second add up to one second, which at 0.02 per tick is 50 ticks. The count
// is exact, so rounding in the summed frame times must not lose the last one.
TEST_F(SceneTest, FixedTicksFollowTheAccumulatedGameTime) {
    Scene scene;
    scene.Step(60, 1.0f / 60.0f);
    EXPECT_EQ(Time::fixedTickCount, 50);
    EXPECT_NEAR(Time::time, 1.0, 1e-6);
    // A long frame is clamped before it feeds the accumulator.
    const auto before = Time::fixedTickCount;
    // Unclamped, 2 seconds would mean 100 ticks in one frame. The limit of 17 allows at most about
    // 0.34 seconds of catching up.
    scene.Frame(2.0f);
    EXPECT_LE(Time::fixedTickCount - before, 17);
}

}  // namespace
