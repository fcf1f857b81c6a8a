// Lifetimes across the scene: a destroy pass that destroys more, scenes made and destroyed in any
// order, each scene's own clock, references that read null from the moment their object is marked,
// and bus listeners bound to a component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bus/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Counts its OnDestroy calls in a shared tally; optionally destroys another component when it goes.
class Mortal : public Component {
public:
    // Not owned. Null means this component is not counted, as with the killer below.
    int* destroyed = nullptr;
    // Has to point to a component that still exists when OnDestroy runs, since it is handed to
    // Destroy from there.
    Component* takesAlong = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
        if (takesAlong) Destroy(takesAlong);
    }
};

// Takes a reference now and reads it later.
template <class T>
std::function<bool()> Watch(T* object) {
    const Ref<T> ref(object);
    // The closure keeps its own copy of the Ref, so it can still be asked after the object is
    // freed, when a raw pointer would tell nothing.
    return [ref] { return static_cast<bool>(ref); };
}

void MoveToRoot(GameObject* object) { object->transform()->SetParent(nullptr); }

}  // namespace

TEST(Lifetime, ADestroyPassThatDestroysAComponentOfAnObjectDyingWithItLeavesNothingBehind) {
    // The component belongs to the same object (its OnDestroy comes later in the pass) or to
    // another object marked in the same frame, which the pass frees afterwards.
    enum class Where { SameObject, OtherObject };
    for (Where where : {Where::SameObject, Where::OtherObject}) {
        Scene scene;
        int destroyed = 0;
        GameObject* dying = scene.CreateGameObject("dying");
        // In the first case victim and killer sit on one object; in the second they sit on two
        // separate roots.
        GameObject* holder = where == Where::SameObject ? dying : scene.CreateGameObject("other");
        auto* victim = holder->AddComponent<Mortal>();
        victim->destroyed = &destroyed;
        auto* killer = dying->AddComponent<Mortal>();
        // The victim is now condemned twice: by its own object and by the killer's OnDestroy in
        // the middle of the pass.
        killer->takesAlong = victim;
        scene.Frame(0.01f);

        Destroy(dying);
        // With a shared object the call above has already marked it.
        if (holder != dying) Destroy(holder);
        scene.Frame(0.01f);  // the pass: the victim is freed with its object
        scene.Frame(0.01f);  // a later pass must not touch it again
        // Exactly one call is expected although two paths lead to the victim. The killer has no
        // tally and adds nothing.
        EXPECT_EQ(destroyed, 1) << "case " << static_cast<int>(where);
        EXPECT_EQ(scene.ObjectCount(), 0u) << "case " << static_cast<int>(where);
    }
}

TEST(Lifetime, CurrentSceneIsNeverAFreedOneWhateverTheOrderScenesGo) {
    struct Case {
        const char* name;
        std::vector<int> destroyOrder;  // indices of the three scenes, in the order they go
    };
    const std::vector<Case> cases = {
        {"newest first", {2, 1, 0}},
        {"oldest first", {0, 1, 2}},
        {"middle first", {1, 0, 2}},
        {"middle, newest, oldest", {1, 2, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Scene>> scenes;
        for (int i = 0; i < 3; ++i) scenes.push_back(std::make_unique<Scene>());
        // Kept in order of creation, and std::erase preserves that order, so back() is the newest
        // scene still alive.
        std::vector<Scene*> alive = {scenes[0].get(), scenes[1].get(), scenes[2].get()};
        for (int index : c.destroyOrder) {
            // Must come before the reset, which empties the slot: get() would then return null and
            // no entry would be erased. For the order 1, 0, 2 the current scene is expected to be
            // scene 2, again scene 2, and then null.
            std::erase(alive, scenes[static_cast<std::size_t>(index)].get());
            scenes[static_cast<std::size_t>(index)].reset();
            Scene* current = Scene::Current();
            if (alive.empty()) {
                EXPECT_EQ(current, nullptr) << c.name;
            } else {
                // The newest scene that still lives.
                EXPECT_EQ(current, alive.back()) << c.name;
            }
        }
    }
}

// The values in Time are static, so they can show one scene's clock at a time. Making a scene,
// running a frame and destroying the current scene each switch which clock is shown.
TEST(Lifetime, EachSceneKeepsItsOwnTime) {
    Scene first;
    first.Step(10, 0.02f);
    // Stops the test on failure, because the later numbers build on these ten frames.
    ASSERT_EQ(Time::frameCount, 10);

    auto second = std::make_unique<Scene>();
    EXPECT_EQ(Time::frameCount, 0) << "a new scene starts its own clock";
    second->Step(3, 0.02f);
    EXPECT_EQ(Time::frameCount, 3);

    // The older scene runs while a newer one exists, so its own clock has to be brought back
    // first: 10 frames plus 1 gives 11, not 3 plus 1.
    first.Frame(0.02f);
    EXPECT_EQ(Time::frameCount, 11) << "the second scene must not reset the first one's time";
    // Eleven frames of 0.02 make 0.22; the tolerance absorbs float rounding in the sum.
    EXPECT_NEAR(Time::time, 0.22, 1e-6);
    EXPECT_EQ(Time::fixedTickCount, 11);

    second->Frame(0.02f);
    EXPECT_EQ(Time::frameCount, 4);
    // The clock showed 4 frames just before this, so reading 11 afterwards proves that the first
    // scene's values were restored.
    second.reset();
    EXPECT_EQ(Scene::Current(), &first);
    EXPECT_EQ(Time::frameCount, 11) << "the clock of the scene left current";
}

TEST(Lifetime, ARefReadsNullFromTheMomentItsObjectIsMarkedForDestruction) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", parent->transform());
    GameObject* other = scene.CreateGameObject("other");
    auto* childPart = child->AddComponent<Mortal>();
    auto* otherPart = other->AddComponent<Mortal>();
    auto* otherKept = other->AddComponent<Mortal>();
    // Taken before anything is marked, so these references have to turn null by themselves.
    Ref<GameObject> parentRef(parent), childRef(child), otherRef(other);
    Ref<Mortal> childPartRef(childPart), otherPartRef(otherPart), otherKeptRef(otherKept);
    scene.Frame(0.01f);

    // Marking spreads downwards, to the child and the child's components. Marking a component, as
    // on the next line, leaves its object and its sibling components alone.
    Destroy(parent);
    Destroy(otherPart);
    struct Case {
        const char* what;
        // Read once while the table is built, which is after both Destroy calls and before the
        // next frame. The loop below only compares the stored values.
        bool live;
        bool expected;
    };
    const std::vector<Case> marked = {
        {"the marked object", static_cast<bool>(parentRef), false},
        {"its child", static_cast<bool>(childRef), false},
        {"a component of its child", static_cast<bool>(childPartRef), false},
        {"a marked component", static_cast<bool>(otherPartRef), false},
        {"the marked component's object", static_cast<bool>(otherRef), true},
        {"its other component", static_cast<bool>(otherKeptRef), true},
    };
    for (const Case& c : marked) EXPECT_EQ(c.live, c.expected) << c.what << ", before the pass";

    scene.Frame(0.01f);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(otherPartRef);
    EXPECT_TRUE(otherKeptRef);
}

TEST(Lifetime, WhatIsMadeOrMovedUnderAMarkedObjectReadsAsItsPlaceSaysUntilThePass) {
    // Each case takes a reference after Destroy was called on "marked" (whose child is "below", whose
    // child is "deep"; "free" is an unmarked root with a child "freeChild"), then moves objects. The
    // reference reads null exactly when the destroy pass is to free what it watches: before the pass
    // and after it alike.
    struct World {
        Scene& scene;
        GameObject *marked, *below, *deep, *free, *freeChild;
    };
    using Act = std::function<void(World&)>;
    struct Case {
        const char* what;
        // Runs after "marked" is destroyed and returns a reader for the reference it took, so a
        // case may create the very thing it watches.
        std::function<std::function<bool()>(World&)> watch;
        // Runs after the reference is taken, so the reference has to follow the move.
        Act then;
        bool live;
    };
    const Act nothing = [](World&) {};
    const Act belowOut = [](World& w) { MoveToRoot(w.below); };
    const Act freeIn = [](World& w) { w.free->transform()->SetParent(w.marked->transform()); };
    const std::vector<Case> cases = {
        {"an object made under it",
         [](World& w) { return Watch(w.scene.CreateGameObject("late", w.marked->transform())); }, nothing, false},
        {"an object made under its grandchild",
         [](World& w) { return Watch(w.scene.CreateGameObject("late", w.deep->transform())); }, nothing, false},
        {"a component added to it", [](World& w) { return Watch(w.marked->AddComponent<Mortal>()); }, nothing, false},
        {"a component added to its grandchild", [](World& w) { return Watch(w.deep->AddComponent<Mortal>()); }, nothing,
         false},
        {"its child, moved out", [](World& w) { return Watch(w.below); }, belowOut, true},
        {"a component added to its grandchild, the child moved out",
         [](World& w) { return Watch(w.deep->AddComponent<Mortal>()); }, belowOut, true},
        {"its child, marked itself and moved out", [](World& w) { return Watch(w.below); },
         [](World& w) {
             // Marked in its own right, so leaving the marked parent does not save it.
             Destroy(w.below);
             MoveToRoot(w.below);
         },
         false},
        {"a marked component of its child, the child moved out",
         [](World& w) {
             auto* part = w.below->AddComponent<Mortal>();
             // The mark sits on the component itself. Moving its object out rescues the object but
             // not this part.
             Destroy(part);
             return Watch(part);
         },
         belowOut, false},
        {"its grandchild, moved up under it", [](World& w) { return Watch(w.deep); },
         [](World& w) { w.deep->transform()->SetParent(w.marked->transform()); }, false},
        {"a free object, moved under its child", [](World& w) { return Watch(w.free); },
         [](World& w) { w.free->transform()->SetParent(w.below->transform()); }, false},
        {"a component of a free object's child, the object moved under it",
         [](World& w) { return Watch(w.freeChild->AddComponent<Mortal>()); }, freeIn, false},
        {"a free object's child, the object moved under it and out again", [](World& w) { return Watch(w.freeChild); },
         [&](World& w) {
             // Moving in must not leave a lasting mark: once the object is out again, it and its
             // child have to read live.
             freeIn(w);
             MoveToRoot(w.free);
         },
         true},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since the moves and marks of one case would spoil the tree
        // for the next.
        Scene scene;
        World w{scene, nullptr, nullptr, nullptr, nullptr, nullptr};
        w.marked = scene.CreateGameObject("marked");
        w.below = scene.CreateGameObject("below", w.marked->transform());
        w.deep = scene.CreateGameObject("deep", w.below->transform());
        w.free = scene.CreateGameObject("free");
        w.freeChild = scene.CreateGameObject("freeChild", w.free->transform());
        // The tree goes through a whole frame first, so Destroy meets established objects and not
        // ones made in the same frame.
        scene.Frame(0.01f);

        Destroy(w.marked);
        // The order matters: mark, take the reference, then move. Taking it earlier would repeat
        // the previous test instead of covering references to things already doomed.
        const std::function<bool()> read = c.watch(w);
        c.then(w);
        EXPECT_EQ(read(), c.live) << c.what << ", before the pass";
        scene.Frame(0.01f);
        // The same value is expected on both sides of the pass, so a reference may neither read
        // live and then lose its object nor read null for one that survives.
        EXPECT_EQ(read(), c.live) << c.what << ", after the pass";
    }
}

TEST(Lifetime, ABusListenerOwnedByAComponentGoesWithIt) {
    Scene scene;
    MessageBus bus;
    GameObject* popup = scene.CreateGameObject("popup");
    auto* owner = popup->AddComponent<Mortal>();
    auto* stays = scene.CreateGameObject("stays")->AddComponent<Mortal>();
    std::vector<std::string> calls;
    constexpr Message<> kM{"M"};
    bus.AddListener(
        kM, [&] { calls.push_back("popup"); }, owner);
    bus.AddListener(
        kM, [&] { calls.push_back("stays"); }, stays);
    bus.Broadcast(kM);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "stays"}));

    Destroy(popup);
    // The pass at the end of this frame frees the popup and, with it, the owner of the first
    // listener.
    scene.Frame(0.01f);
    calls.clear();
    bus.Broadcast(kM);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    EXPECT_EQ(bus.ListenerCount(kM), 1) << "the dead owner's listener is dropped";
}
