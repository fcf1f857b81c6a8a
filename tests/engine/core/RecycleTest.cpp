// Objects kept for reuse: taken out of play at the end of the frame as a destroyed one is (its
// references dead, tweens and routines stopped, its physics body gone), and back in play as a new
// one is made (a root after the others, last in the update order, Start again, a new body).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/TemplatePool.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Writes its name into a shared log on Start, Update, OnRecycle and OnReuse.
class Logger : public Component {
public:
    // Not owned; null keeps the component silent, which lets a Logger serve as a plain component.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Start() override { Write("start"); }
    void Update() override { Write("update"); }
    void OnRecycle() override { Write("recycle"); }
    void OnReuse() override { Write("reuse"); }

private:
    void Write(const char* what) {
        if (log) log->push_back(tag + " " + what);
    }
};

// Never finishes on its own, so a counter that stands still proves the routine was stopped. The
// int behind ticks has to outlive the routine.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

GameObject* MakeLogged(Scene& scene, const std::string& tag, std::vector<std::string>& log) {
    GameObject* object = scene.CreateGameObject(tag);
    auto* logger = object->AddComponent<Logger>();
    logger->tag = tag;
    logger->log = &log;
    return object;
}

// An inactive object to keep objects under.
Transform* MakeKeeper(Scene& scene) {
    GameObject* keeper = scene.CreateGameObject("keeper");
    // Whatever hangs below is inactive in the hierarchy as well, whatever its own flag says.
    keeper->SetActive(false);
    return keeper->transform();
}

}  // namespace

TEST(Recycle, AKeptObjectLeavesPlayAtTheEndOfTheFrameAndEveryReferenceToItStaysDead) {
    Scene scene;
    std::vector<std::string> log;
    Transform* keeper = MakeKeeper(scene);
    GameObject* object = MakeLogged(scene, "a", log);
    GameObject* child = scene.CreateGameObject("child", object->transform());
    int ticks = 0;
    object->GetComponent<Logger>()->StartCoroutine(Forever(&ticks));
    // Lasts 10 seconds while only 0.2 have passed when it is checked, so it cannot have become
    // inactive by simply finishing.
    TweenPtr move = DOLocalMoveX(child->transform(), 5, 10);
    scene.Frame(0.1f);
    const Ref<GameObject> before(object);
    const Ref<Logger> component(object->GetComponent<Logger>());

    scene.Recycle(object, keeper);
    EXPECT_EQ(before.Get(), nullptr);  // from the moment it is marked, as with Destroy
    EXPECT_TRUE(object->IsDestroyed());
    scene.Frame(0.1f);  // it plays out this frame, as a destroyed object does
    // Sampled after the frame in which the object was recycled, because the routine may still tick
    // during that frame. Only ticks after it would be wrong.
    const int ticksThen = ticks;
    // The mark is temporary: IsDestroyed is true from Recycle until the end of the frame and false
    // once the object is kept.
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform()->parent(), keeper);
    EXPECT_FALSE(move->IsActive());
    scene.Frame(0.1f);
    EXPECT_EQ(ticks, ticksThen);

    scene.Reuse(object);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(scene.RootObjects().back(), object);
    EXPECT_EQ(before.Get(), nullptr) << "a reference taken before it was kept must not see its new life";
    EXPECT_EQ(component.Get(), nullptr);
    // The address is the same as before, so a Ref must tell one life of an object from the next by
    // more than its pointer.
    EXPECT_EQ(Ref<GameObject>(object).Get(), object);
    EXPECT_EQ(child->transform()->parent(), object->transform());
}

TEST(Recycle, EveryPartOfAKeptObjectReadsLiveToNewReferencesWhileKeptAndOnceReused) {
    // The whole subtree was marked with its root; a part marked on its own in the same frame goes.
    Scene scene;
    std::vector<std::string> log;
    Transform* keeper = MakeKeeper(scene);
    GameObject* object = MakeLogged(scene, "a", log);
    GameObject* child = MakeLogged(scene, "child", log);
    // MakeLogged creates roots, so the child is moved under the object afterwards.
    child->transform()->SetParent(object->transform());
    GameObject* grandchild = scene.CreateGameObject("grandchild", child->transform());
    GameObject* alone = scene.CreateGameObject("alone", child->transform());
    auto* part = child->GetComponent<Logger>();
    scene.Frame(0.1f);

    scene.Recycle(object, keeper);
    // This part carries its own mark besides the one from its root, and its own mark wins: it is
    // freed while the rest of the tree is kept.
    Destroy(alone);
    const Ref<GameObject> aloneRef(alone);
    scene.Frame(0.1f);
    EXPECT_FALSE(aloneRef);
    // The child had two children, "grandchild" and "alone"; one remains.
    EXPECT_EQ(child->transform()->childCount(), 1) << "the part marked on its own is freed, not kept";

    struct Part {
        const char* what;
        // Makes a new Ref on each call. A stored one would belong to an earlier life of the object
        // and read null after reuse.
        std::function<bool()> read;
    };
    const std::vector<Part> parts = {
        {"the object", [&] { return Ref<GameObject>(object).Get() == object; }},
        {"its child", [&] { return Ref<GameObject>(child).Get() == child; }},
        {"its grandchild", [&] { return Ref<GameObject>(grandchild).Get() == grandchild; }},
        {"a component of its child", [&] { return Ref<Logger>(part).Get() == part; }},
    };
    for (const Part& p : parts) EXPECT_TRUE(p.read()) << p.what << ", kept";
    scene.Reuse(object);
    for (const Part& p : parts) EXPECT_TRUE(p.read()) << p.what << ", reused";
}

TEST(Recycle, AReusedObjectStartsAgainAndUpdatesAfterTheObjectsMadeBeforeIt) {
    Scene scene;
    std::vector<std::string> log;
    Transform* keeper = MakeKeeper(scene);
    GameObject* a = MakeLogged(scene, "a", log);
    MakeLogged(scene, "b", log);
    scene.Frame(0.1f);
    scene.Recycle(a, keeper);
    scene.Frame(0.1f);
    // Made while "a" is kept. Seeing "a" update after "c" proves that it joins at the end and does
    // not return to its old place before "b".
    MakeLogged(scene, "c", log);
    scene.Frame(0.1f);
    log.clear();

    scene.Reuse(a);
    scene.Frame(0.1f);
    // OnReuse comes before the second Start, and Start before any update. The updates then run in
    // the order b, c, a.
    const std::vector<std::string> expected = {"a reuse", "a start", "b update", "c update", "a update"};
    EXPECT_EQ(log, expected);
}

TEST(Recycle, AKeptColliderLosesItsBodyAndAReusedOneGetsANewOne) {
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    Transform* keeper = MakeKeeper(scene);
    GameObject* box = scene.CreateGameObject("box");
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    scene.Frame(0.02f);
    ASSERT_EQ(physics.BodyCount(), 1u);

    scene.Recycle(box, keeper);
    scene.Frame(0.02f);
    EXPECT_EQ(physics.BodyCount(), 0u);
    scene.Reuse(box);
    // No frame runs between Reuse and this check, so Reuse itself has to bring the body back.
    EXPECT_EQ(physics.BodyCount(), 1u);
    // A count of 2 would mean that the shape from the first life was still attached.
    EXPECT_EQ(box->GetComponent<BoxCollider2D>()->shapeCount(), 1);
}

TEST(Recycle, AnObjectWhoseKeeperWentIsFreedInstead) {
    Scene scene;
    std::vector<std::string> log;
    GameObject* keeper = scene.CreateGameObject("keeper");
    GameObject* object = MakeLogged(scene, "a", log);
    // Includes both the keeper and the object, so losing both leaves two fewer.
    const std::size_t objects = scene.ObjectCount();
    scene.Recycle(object, keeper->transform());
    // The keeper is marked after Recycle named it but before the frame ends, so when the object is
    // due to be kept there is no place left for it.
    Destroy(keeper);
    scene.Frame(0.1f);
    EXPECT_EQ(scene.ObjectCount(), objects - 2);
}

TEST(TemplatePool, HandsOutWhatItKeptBeforeMakingNewOnes) {
    Scene scene;
    TemplateRegistry::Register("Tests/Box", [](Scene& s, Transform* parent) {
        GameObject* object = s.CreateGameObject("Box", parent);
        object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return object;
    });
    // Its log stays null, so it writes nothing; the pool just needs a component to belong to.
    auto* owner = scene.CreateGameObject("owner")->AddComponent<Logger>();
    TemplatePool pool(*owner);
    GameObject* first = pool.Take("Tests/Box");
    ASSERT_NE(first, nullptr);
    pool.Give(first, "Tests/Box");
    EXPECT_EQ(pool.KeptCount("Tests/Box"), 0u) << "kept only once the frame is over";
    // The first object is still waiting for the end of the frame, so the pool has to make another
    // one.
    GameObject* second = pool.Take("Tests/Box");
    EXPECT_NE(second, first);
    scene.Frame(0.1f);
    EXPECT_EQ(pool.KeptCount("Tests/Box"), 1u);
    const std::size_t objects = scene.ObjectCount();
    EXPECT_EQ(pool.Take("Tests/Box"), first);
    // An unchanged count shows that the object was handed out again and no new one was made.
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_EQ(pool.KeptCount("Tests/Box"), 0u);
    // A name that was never registered yields null.
    EXPECT_EQ(pool.Take("Tests/Missing"), nullptr);
}
