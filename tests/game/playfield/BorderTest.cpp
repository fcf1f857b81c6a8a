// The bottom border tells every ball (flying or falling) that it is down and ignores anything else;
// the dead line removes the items the grid moves into it and reports each brick to the screen.
#include <gtest/gtest.h>

#include "PlayerField.h"
#include "engine/core/Log.h"
#include "game/playfield/DeadLineCheck.h"
#include "game/playfield/DeadLineCheckChallenge.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewIronBrick.h"

using namespace engine;
using namespace playfield_test;

namespace {

// Runs physics steps on small scenes and checks what the two lines at the bottom do with whatever
// touches them. The border tests shoot a body downwards and read f.returned, which collects the
// balls reported as down. The dead line test builds a DeadLineField, whose cells hang under one
// grid transform, so lowering the grid carries the row across a trigger; pickups, log and game
// over index are then checked against the state before the move.
TEST(BottomBorder, BringsDownBallsOnBothBallLayers) {
    for (int layer : {kBallLayer, kFallingLayer}) {
        SCOPED_TRACE(layer);
        PlayerField f;
        NewBall* ball = f.FlyingBall({200, 100}, {0, -8});
        ball->gameObject()->SetLayer(layer);
        ASSERT_TRUE(f.StepUntil([&] { return !f.returned.empty(); }, 1));
        EXPECT_EQ(f.returned, std::vector<NewBall*>{ball});
        EXPECT_EQ(ball->mRigibody->velocity(), Vector2(0, 0));
        EXPECT_NEAR(ball->transform()->position().y, kLauncherWorldY, 1e-4);
    }
}

TEST(BottomBorder, IgnoresWhatIsNoBall) {
    PlayerField f;
    GameObject* crate = f.scene->CreateGameObject("Crate", f.field);
    crate->SetLayer(kBrickLayer);
    crate->transform()->SetLocalPosition({200, 100, 0});
    auto* body = crate->AddComponent<Rigidbody2D>();
    // Without gravity the crate keeps the downward speed it is given below, the same -8 as the
    // ball in the test above.
    body->SetGravityScale(0);
    crate->AddComponent<BoxCollider2D>()->SetSize({40, 40});
    // The probe shows that the crate did touch something; without it, an empty list of returned
    // balls would also pass for a crate that never arrived.
    auto* probe = crate->AddComponent<CollisionProbe>();
    body->SetVelocity({0, -8});
    ASSERT_TRUE(f.StepUntil([&] { return probe->hits > 0; }, 1));
    EXPECT_TRUE(f.returned.empty());
}

// The line sits at height 30 and the grid's origin at 100, so cells start at 100 + 50 = 150, clear
// of the line, until a test lowers the grid.
struct DeadLineField : PlayerField {
    Transform* grid = nullptr;
    GameObject* line = nullptr;

    explicit DeadLineField(bool daily) {
        line = Box("DeadLine", {350, 30}, {700, 20}, kDeadLineLayer);
        line->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        if (daily) {
            line->AddComponent<DeadLineCheckChallenge>();
        } else {
            line->AddComponent<DeadLineCheck>();
        }
        grid = scene->CreateGameObject("Grid", field)->transform();
        grid->SetLocalPosition({0, 100, 0});
    }

    // A cell object of row 4 centred 50 above the grid's origin.
    template <class T>
    T* Cell(const std::string& name, int column, int layer, Vector2 size, bool trigger) {
        GameObject* cell = scene->CreateGameObject(name, grid);
        cell->SetLayer(layer);
        cell->transform()->SetLocalPosition({100.f * column + 50, 50, 0});
        auto* collider = cell->AddComponent<BoxCollider2D>();
        collider->SetSize(size);
        collider->SetIsTrigger(trigger);
        T* item = cell->AddComponent<T>();
        // This row is the number the endless case later expects in gameOverFloorIndex.
        item->mRow = 4;
        item->mColumn = column;
        return item;
    }
};

TEST(DeadLine, ARowCrossingItRemovesItsItemsAndReportsEachBrick) {
    // The daily line removes the items alike; its bricks go to the daily screen, not built yet.
    for (bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily line" : "endless line");
        DeadLineField f(daily);
        LogCapture log;
        NewBrick* left = f.Cell<NewBrick>("BrickA", 0, kBrickLayer, {92, 92}, false);
        NewBrick* right = f.Cell<NewBrick>("BrickB", 5, kBrickLayer, {92, 92}, false);
        f.Cell<NewIronBrick>("Iron", 6, kBrickLayer, {92, 92}, false);
        // Held as Ref because the crossing destroys these objects: Get then gives null, where a
        // plain pointer would dangle.
        const Ref<GameObject> coin = f.Cell<NewAddCoin>("Coin", 2, kItemLayer, {60, 60}, true)->gameObject();
        const Ref<GameObject> life = f.Cell<NewDoubleLife>("Life", 3, kItemLayer, {60, 60}, true)->gameObject();
        f.Step(5);
        EXPECT_EQ(log.Count("GameOver!"), 0) << "a floor above the line";
        ASSERT_NE(coin.Get(), nullptr);
        // Read before the crossing, since a burst takes its effect out of this pool and leaves one
        // fewer.
        const std::size_t idleCoinBursts = WidgetPool::Instance()->addCoinBreakEffects.size();

        // The cell centres drop from 150 to -20 + 50 = 30, the height of the line itself.
        f.grid->SetLocalPositionY(-20);  // one floor down: the row now crosses the line
        f.Step(5);
        EXPECT_EQ(coin.Get(), nullptr);
        EXPECT_EQ(life.Get(), nullptr);
        EXPECT_EQ(WidgetPool::Instance()->addCoinBreakEffects.size(), idleCoinBursts - 1) << "the coin bursts";
        EXPECT_EQ(log.Count("GameOver!"), daily ? 0 : 2) << "one report per brick, none for iron";
        EXPECT_EQ(f.game->gameOverFloorIndex, daily ? -1 : 4);
        // Bricks are reported but stay in the scene, unlike the pickups.
        EXPECT_NE(Ref<GameObject>(left->gameObject()).Get(), nullptr);
        EXPECT_NE(Ref<GameObject>(right->gameObject()).Get(), nullptr);
    }
}

}  // namespace
