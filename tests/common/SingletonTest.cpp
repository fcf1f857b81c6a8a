// A manager's Instance(): the one placed in the scene, else one made at the first use; one per scene;
// none once it has been destroyed, until a new scene.
#include "common/Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace singleton_test {

// Counts its set-ups in a static, which outlives every scene and test here, so a test that reads
// the count sets it to 0 first.
class Ledger : public Singleton<Ledger> {
public:
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

// A second kind of manager, so one kind's slot is seen not to answer for another.
class Almanac : public Singleton<Almanac> {};

// Compared whole with the captured lines, so the wording, the quotes and the space where the two
// literals join all have to match what the singleton logs.
const std::string kMade =
    "[Singleton] An instance of singleton_test::Ledger is needed in the scene, so '(singleton) "
    "singleton_test::Ledger' was created.";
const std::string kGone =
    "[Singleton] Instance 'singleton_test::Ledger' already destroyed on application quit. Won't create again - "
    "returning null.";

TEST(Singleton, TheOnePlacedInTheSceneIsFoundAndKept) {
    engine::Scene scene;
    engine::GameObject* holder = scene.CreateGameObject("Managers");
    engine::GameObject* shelf = scene.CreateGameObject("Shelf", holder->transform());
    shelf->SetActive(false);  // an inactive one is found too
    auto* placed = shelf->AddComponent<Ledger>();
    // Counted before the first Instance(), so that the later count shows whether the lookup added
    // an object of its own.
    const std::size_t objects = scene.ObjectCount();

    engine::LogCapture log;
    EXPECT_EQ(Ledger::Instance(), placed);
    EXPECT_EQ(Ledger::Instance(), placed);
    // Two calls but one line: the lookup is logged when the instance is first found, and the
    // second call answers from what was kept.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Singleton] Using instance already created: Shelf"}));
    EXPECT_EQ(scene.ObjectCount(), objects);
    // Asked for after the object count, because no Almanac was placed and this call makes one. The
    // casts give the two unrelated pointer types a common base to be compared as.
    EXPECT_NE(static_cast<engine::Component*>(Almanac::Instance()), static_cast<engine::Component*>(placed));
}

TEST(Singleton, OneIsMadeAtTheFirstUseAndKeptForTheScene) {
    engine::Scene scene;
    Ledger::awakened = 0;
    engine::LogCapture log;
    Ledger* made = Ledger::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) singleton_test::Ledger");
    EXPECT_EQ(scene.Find("(singleton) singleton_test::Ledger"), made->gameObject());
    EXPECT_EQ(Ledger::awakened, 1) << "its set-up runs at once";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ledger::Instance(), made);
    // One line after four calls: a second creation, or a fresh search that logged, would add to
    // it.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kMade}));
}

TEST(Singleton, MoreThanOneInTheSceneIsAnErrorAndTheFirstIsUsed) {
    engine::Scene scene;
    auto* first = scene.CreateGameObject("First")->AddComponent<Ledger>();
    scene.CreateGameObject("Second")->AddComponent<Ledger>();
    engine::LogCapture log;
    EXPECT_EQ(Ledger::Instance(), first);
    EXPECT_EQ(log.Count("there should never be more than 1 singleton"), 1);
}

TEST(Singleton, EachSceneHasItsOwn) {
    // Held by pointers so the test can end the two scenes in the order it needs, the newer before
    // the older.
    auto older = std::make_unique<engine::Scene>();
    Ledger* olderOne = Ledger::Instance();
    ASSERT_NE(olderOne, nullptr);

    auto newer = std::make_unique<engine::Scene>();  // now the current scene
    Ledger* newerOne = Ledger::Instance();
    ASSERT_NE(newerOne, nullptr);
    EXPECT_NE(newerOne, olderOne);
    EXPECT_EQ(newerOne->scene(), newer.get());

    newer.reset();  // the older scene is current again, its own still there
    EXPECT_EQ(Ledger::Instance(), olderOne);

    older.reset();
    EXPECT_EQ(Ledger::Instance(), nullptr) << "no scene, no manager";
    engine::Scene next;
    engine::LogCapture log;
    Ledger* fresh = Ledger::Instance();
    ASSERT_NE(fresh, nullptr);
    // The new instance is known by its scene and the creation message, not by comparison with
    // olderOne: that object is gone, and its address may be used again.
    EXPECT_EQ(fresh->scene(), &next);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kMade}));
}

TEST(Singleton, OnceDestroyedNoneIsMadeAgainUntilANewScene) {
    {
        engine::Scene scene;
        Ledger* made = Ledger::Instance();
        ASSERT_NE(made, nullptr);
        Almanac* other = Almanac::Instance();
        engine::Destroy(made->gameObject());
        EXPECT_EQ(Ledger::Instance(), made) << "it lives until the destroy pass";
        // Destroy() only marks the object; this frame runs the pass that removes it. The count on
        // the next line must come after it to be a fair starting point.
        scene.Frame(0.01f);
        const std::size_t objects = scene.ObjectCount();

        engine::LogCapture log;
        EXPECT_EQ(Ledger::Instance(), nullptr);
        EXPECT_EQ(Ledger::Instance(), nullptr);
        // Unlike the creation message, the refusal is logged at each call: two calls, two lines
        // and nothing else.
        EXPECT_EQ(log.Count(kGone), 2);
        EXPECT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(scene.ObjectCount(), objects) << "nothing is made in its place";
        EXPECT_EQ(Almanac::Instance(), other) << "another kind is not affected";
    }
    engine::Scene next;
    engine::LogCapture log;
    EXPECT_NE(Ledger::Instance(), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kMade}));
}

}  // namespace singleton_test
