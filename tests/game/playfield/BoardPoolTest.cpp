// The endless board's kept bricks and items: one that left the board and is taken again for a new
// floor is, field by field, what a newly made one is, and takes the place a new one would take. The
// stored rows of a game that ended are the room of the next game's rows, which hold what new ones
// would.
#include <set>
#include <sstream>

#include "BoardField.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenAnimation.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewRowlaser.h"

namespace board_test {
namespace {

// Checks that an object taken from the board's pool cannot be told from a new one, by turning both
// into lines of text and comparing them line by line. Describe walks an object and its children
// into such lines, and ExpectSame compares two lists. The reuse tests follow one order: take from
// the pool, use, remove, step a frame, take again beside an object made without the pool, then
// drive both alike. The last two tests run whole floors on a seeded board and look at pool counts,
// child order and the addresses of the grid's rows.
constexpr std::string_view kBrickTemplate = "Prefabs/NewBrick";

// Default stream formatting keeps six significant digits, so two vectors that differ by less than
// that give the same text and count as equal.
std::string Show(Vector3 v) {
    std::ostringstream s;
    s << v.x << ' ' << v.y << ' ' << v.z;
    return s.str();
}

// Everything play may change on an object and below it, one line per field, named by where it is.
void Describe(const GameObject* object, const std::string& path, std::vector<std::string>& out) {
    const Transform* t = object->transform();
    // Holds path and out by reference, so each call adds one line to the caller's list under this
    // object's path.
    const auto line = [&](const std::string& field, const std::string& value) {
        out.push_back(path + " " + field + " = " + value);
    };
    line("active", std::to_string(object->activeSelf()));
    line("marked", std::to_string(object->IsDestroyed()));
    line("layer", std::to_string(object->layer()));
    line("position", Show(t->localPosition()));
    line("scale", Show(t->localScale()));
    line("rotation", std::to_string(t->localRotation()));
    line("size", std::to_string(t->sizeDelta().x) + " " + std::to_string(t->sizeDelta().y));
    // Components that are absent add no line. A reused object that gained or lost one therefore
    // gives a list of another length, which ExpectSame reports before it compares values.
    if (const auto* sprite = object->GetComponent<SpriteRenderer>()) {
        line("colour", std::to_string(sprite->color.r) + " " + std::to_string(sprite->color.g) + " " +
                           std::to_string(sprite->color.b) + " " + std::to_string(sprite->color.a));
        line("sprite size", std::to_string(sprite->size().x) + " " + std::to_string(sprite->size().y));
    }
    if (const auto* text = object->GetComponent<Text>()) line("text", text->text);
    if (const auto* collider = object->GetComponent<Collider2D>()) {
        line("shape on", std::to_string(collider->enabled()));
        line("shapes", std::to_string(collider->shapeCount()));
        line("trigger", std::to_string(collider->isTrigger()));
    }
    if (const auto* anim = object->GetComponent<TweenAnimation>()) {
        const TweenPtr& tween = anim->tween();
        // A missing tween gives "none", while an existing one gives its state and elapsed time, so
        // a tween left over from an earlier life shows even when it no longer runs.
        line("tween", !tween ? "none"
                             : std::to_string(tween->IsActive()) + " " + std::to_string(tween->IsPlaying()) + " " +
                                   std::to_string(tween->Elapsed()) + " " + std::to_string(tween->IsBackwards()));
    }
    if (const auto* item = object->GetComponent<BoardItem>()) {
        line("cell",
             std::to_string(item->mRow) + " " + std::to_string(item->mColumn) + " " + std::to_string(item->mType));
    }
    if (const auto* brick = object->GetComponent<NewBrick>()) {
        line("number", std::to_string(brick->mRank) + " doubled " + std::to_string(brick->mIsDouble));
        line("property", std::to_string(brick->isBombBrick) + std::to_string(brick->isRowLaserBrick) +
                             std::to_string(brick->isColumnBrick) + std::to_string(brick->isCrossBrick));
    }
    // The callback itself cannot be compared, so the line records just whether one is set.
    if (const auto* volley = object->GetComponent<VolleyItem>())
        line("removal pending", std::to_string(!!volley->mUpdate));
    if (const auto* ball = object->GetComponent<NewAddBall>()) line("ball left", std::to_string(ball->mRank));
    if (const auto* coin = object->GetComponent<NewAddCoin>()) line("coin left", std::to_string(coin->mRank));
    // Goes down depth first in child order, with the path growing by the child's name. Siblings
    // with the same name get the same path and are told apart by their place in the list, so a
    // changed child order can show as a mismatch too.
    for (std::size_t i = 0; i < t->children().size(); ++i) {
        const GameObject* child = t->children()[i]->gameObject();
        Describe(child, path + "/" + child->name(), out);
    }
}

std::vector<std::string> Describe(const BoardItem* item) {
    std::vector<std::string> out;
    Describe(item->gameObject(), item->gameObject()->name(), out);
    return out;
}

// The size check guards the indexing below it. A failed ASSERT leaves this helper alone, not the
// test that called it, so the caller goes on to its next check.
void ExpectSame(const std::vector<std::string>& reused, const std::vector<std::string>& fresh, const char* when) {
    ASSERT_EQ(reused.size(), fresh.size()) << when;
    for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(reused[i], fresh[i]) << when;
}

TEST(BoardPool, ABrokenBrickTakenAgainIsWhatANewOneIs) {
    BoardField f;
    engine::TemplatePool& pool = f.board->mPool;
    // Passing the pool lets Create take a kept brick. The fresh brick further down is created
    // without it, which forces a new object and leaves the pool's count alone.
    NewBrick* used = NewBrick::Create(NewBrick::ENDLESS_TYPE, &pool);
    ASSERT_NE(used, nullptr);
    used->Init(f.board->mBrickParent, 3, 2, 40);  // doubled
    // Long enough for the pop-in to end, so the marks made next fall on a brick at rest.
    f.StepSeconds(0.6f);
    // Play leaves its marks: a hit (the number bumps), the warning pulse, the shape switched off.
    used->BrickHit();
    // One floor past the warning distance for a brick in row 3. At exactly 3 +
    // ENDLESS_WARNING_ROWS the pulse would not start yet.
    used->UpdateWarningState(3 + NewBrick::ENDLESS_WARNING_ROWS + 1);
    used->SetColliderOn(false);
    f.Step(5);
    // Makes sure the number is caught away from its resting scale. Were it back at 1, the later
    // comparison would pass even if reuse did not reset the scale.
    ASSERT_NE(used->mRankText->transform()->localScale(), Vector3(1, 1, 1));
    // Taken while the brick is alive. The same object comes back at the same address, so the null
    // check below shows that the reference follows one life of the object and not its memory.
    const Ref<NewBrick> before(used);
    used->BrickDead(nullptr, false);
    f.Step(1);
    ASSERT_EQ(pool.KeptCount(kBrickTemplate), 1u);

    NewBrick* reused = NewBrick::Create(NewBrick::ENDLESS_TYPE, &pool);
    NewBrick* fresh = NewBrick::Create(NewBrick::ENDLESS_TYPE);
    ASSERT_EQ(reused, used) << "the kept brick is taken, not a new one made";
    EXPECT_EQ(pool.KeptCount(kBrickTemplate), 0u);
    EXPECT_EQ(before.Get(), nullptr) << "a reference from its earlier life stays dead";
    // Compared before Init, so that a field which Init would overwrite cannot hide a leftover from
    // the earlier life.
    ExpectSame(Describe(reused), Describe(fresh), "as made");
    // Both roots, the reused one where a new one made at that moment would stand.
    const auto& roots = f.scene->RootObjects();
    // The reused brick was taken first and the fresh one made after it, so they must be the last
    // two roots in that order. A kept brick that held on to its old place would stand further
    // forward.
    EXPECT_EQ(roots.end()[-2], reused->gameObject());
    EXPECT_EQ(roots.end()[-1], fresh->gameObject());

    // Laid in the same cell, both pop in alike and take the same number, colour and shape.
    reused->Init(f.board->mBrickParent, 5, 1, 3);
    fresh->Init(f.board->mBrickParent, 5, 1, 3);
    // The steps add up: the samples fall at 0, 0.2 and 0.6 seconds after Init, which covers the
    // start, the middle and the end of the pop-in.
    for (float seconds : {0.f, 0.2f, 0.4f}) {
        f.StepSeconds(seconds);
        ExpectSame(Describe(reused), Describe(fresh), "popping in");
    }
    const auto& children = f.board->mBrickParent->children();
    EXPECT_EQ(children.end()[-2], reused->transform());
    EXPECT_EQ(children.end()[-1], fresh->transform());
    // Hits and the warning pulse work on it as on a new one.
    f.StepSeconds(0.3f);
    // Both bricks get the same calls in the same frame, so their tweens stay in step and the
    // elapsed times can be compared exactly.
    for (NewBrick* brick : {reused, fresh}) {
        brick->BrickHit();
        brick->UpdateWarningState(5 + NewBrick::ENDLESS_WARNING_ROWS + 1);
    }
    f.Step(7);
    ExpectSame(Describe(reused), Describe(fresh), "hit and pulsing");
}

// An item of each kind used as play uses it, taken away and taken again, beside a new one.
template <class Item, class Use>
void ExpectItemReusedAsNew(const char* templatePath, Use use) {
    BoardField f;
    engine::TemplatePool& pool = f.board->mPool;
    // Item stands for the class under test. It needs a static Create taking a kind and an optional
    // pool, an Init taking parent, row and column, and Discard.
    Item* used = Item::Create(NewBrick::ENDLESS_TYPE, &pool);
    ASSERT_NE(used, nullptr) << templatePath;
    used->Init(f.board->mBrickParent, 2, 4);
    f.StepSeconds(0.2f);
    // The steps after the use give a callback it left in mUpdate, or a tween it started, time to
    // run before the item is taken away.
    use(*used);
    f.Step(3);
    // Called whatever the use has done to the item. The count of exactly one afterwards also rules
    // out an item being kept twice.
    used->Discard();
    f.Step(1);
    ASSERT_EQ(pool.KeptCount(templatePath), 1u) << templatePath;

    Item* reused = Item::Create(NewBrick::ENDLESS_TYPE, &pool);
    Item* fresh = Item::Create(NewBrick::ENDLESS_TYPE);
    ASSERT_EQ(reused, used) << templatePath;
    // The template path doubles as the failure message, since one test runs this helper for seven
    // kinds of item.
    ExpectSame(Describe(reused), Describe(fresh), templatePath);
    reused->Init(f.board->mBrickParent, 6, 3);
    fresh->Init(f.board->mBrickParent, 6, 3);
    f.StepSeconds(0.2f);
    ExpectSame(Describe(reused), Describe(fresh), templatePath);
}

TEST(BoardPool, AnItemTakenAgainIsWhatANewOneIs) {
    ExpectItemReusedAsNew<NewAddBall>("Prefabs/NewAddBall", [](NewAddBall& item) { item.AddBallHit(); });
    ExpectItemReusedAsNew<NewAddCoin>("Prefabs/NewAddCoin", [](NewAddCoin& item) { item.AddCoinHit(); });
    // Here the use sets the item's mUpdate to a callback that calls DoubleLifeDead. The callback
    // holds the item by reference, so it must not outlive it. NewFaker below is handled the same
    // way.
    ExpectItemReusedAsNew<NewDoubleLife>(
        "Prefabs/NewDoubleLife", [](NewDoubleLife& item) { item.mUpdate = [&item] { item.DoubleLifeDead(); }; });
    ExpectItemReusedAsNew<NewFaker>("Prefabs/NewFaker",
                                    [](NewFaker& item) { item.mUpdate = [&item] { item.FakerDead(); }; });
    ExpectItemReusedAsNew<NewRowlaser>("Prefabs/NewRowlaser", [](NewRowlaser& item) { item.RowLaserHit(nullptr); });
    ExpectItemReusedAsNew<NewColumnLaser>("Prefabs/NewColumnLaser",
                                          [](NewColumnLaser& item) { item.ColumnLaserHit(nullptr); });
    ExpectItemReusedAsNew<NewCrossLaser>("Prefabs/NewCrossLaser",
                                         [](NewCrossLaser& item) { item.CrossLaserHit(nullptr); });
}

TEST(BoardPool, ANewFloorIsMadeFromWhatLeftTheBoardAndStandsLastInItsContainer) {
    BoardField f;
    // A fixed seed gives the same floors on each run, which the minimum count at the end of the
    // test depends on.
    Random::InitState(7);
    f.board->StartCheckPointNewGame(1);
    f.StepSeconds(1);
    int madeOfKeptOnly = 0;
    for (int floor = 0; floor < 12; ++floor) {
        // Every brick broken and every extra ball collected, then the next floor.
        for (auto& row : f.board->mGrid.mAllBricks) {
            // Hits the brick until its reference turns null, which happens as soon as its last
            // point is gone. The reference must be read again before each hit, or the loop would
            // not end.
            for (auto& ref : row) {
                while (NewBrick* brick = ref.Get()) brick->BrickHit();
            }
        }
        for (NewAddBall* item : f.board->mBrickParent->gameObject()->GetComponentsInChildren<NewAddBall>()) {
            item->AddBallHit();
        }
        // Lets the removed bricks and balls reach the pool, so the two counts taken next are the
        // state just before the new floor.
        f.Step(1);
        const std::size_t keptBricks = f.board->mPool.KeptCount(kBrickTemplate);
        const std::size_t objects = f.scene->ObjectCount();
        f.board->NextFloor();
        // The row that NextFloor has just added, read by reference from the board's own list.
        const std::vector<int>& codes = f.board->mGrid.mBoardBrickList.back();
        const std::size_t made = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), Board::CODE_BRICK));
        // Kept bricks first; only the ones beyond them are made new.
        EXPECT_EQ(f.board->mPool.KeptCount(kBrickTemplate), keptBricks - std::min(keptBricks, made)) << floor;
        // True when exactly one cell is neither empty nor a brick, which the test takes for the
        // extra ball. With three bricks and three empty cells, 3 + 3 + 1 gives the row's seven.
        const bool bricksAndBallOnly =
            static_cast<std::size_t>(std::count(codes.begin(), codes.end(), Board::CODE_EMPTY)) + made + 1 ==
            codes.size();
        // With fewer kept bricks than the row needs, some are made new and the object count may
        // rise, so such floors are left out of this check.
        if (floor > 0 && keptBricks >= made && bricksAndBallOnly) {
            EXPECT_EQ(f.scene->ObjectCount(), objects) << "floor " << floor << ": nothing new was made";
            ++madeOfKeptOnly;
        }
        // The new row's objects come last among the board's children, column by column.
        const auto& children = f.board->mBrickParent->children();
        // Walks back from the last child while the columns run from right to left, using up one
        // child per filled cell. For codes 1 0 2 0 0 0 0 the last child must be in column 2 and
        // the one before it in column 0.
        std::size_t last = children.size();
        for (int column = BrickGrid::COLUMN_NUM - 1; column >= 0; --column) {
            if (codes[static_cast<std::size_t>(column)] == Board::CODE_EMPTY) continue;
            // last is unsigned, so taking one off at zero would wrap round and index far outside
            // the children.
            ASSERT_GT(last, 0u);
            const auto* item = children[--last]->gameObject()->GetComponent<BoardItem>();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->mColumn, column) << "floor " << floor;
            EXPECT_EQ(item->mRow, f.board->mCurrentFloorIndex) << "floor " << floor;
        }
        f.StepSeconds(1);
    }
    // The object count check above is conditional. Without this line the test could pass with that
    // check hardly ever run.
    EXPECT_GT(madeOfKeptOnly, 3);
}

TEST(BoardPool, AGameStartedAgainStoresItsFloorsInTheRowsOfTheLastOne) {
    BoardField f;
    constexpr int kFloors = 6;
    // The codes and values are copies, so they outlast the board's rows, while rooms holds
    // addresses that are compared and not read through.
    struct Played {
        Floors codes, values;
        std::set<const void*> rooms;  // where the rows keep their cells
    };
    // Clears the board, seeds and plays six floors: the start gives one and the loop five more.
    // Seeding inside the lambda makes both games draw the same floors.
    const auto play = [&] {
        f.board->DestroyAllChild();
        Random::InitState(7);
        f.board->StartCheckPointNewGame(1);
        for (int floor = 1; floor < kFloors; ++floor) f.board->NextFloor();
        Played p{f.board->mGrid.mBoardBrickList, f.board->mGrid.mBoardValueList, {}};
        // The addresses must come from the board's own rows, since the copies in p have storage of
        // their own.
        for (const auto& row : f.board->mGrid.mBoardBrickList) p.rooms.insert(row.data());
        for (const auto& row : f.board->mGrid.mBoardValueList) p.rooms.insert(row.data());
        for (const auto& row : f.board->mGrid.mAllBricks) p.rooms.insert(row.data());
        return p;
    };
    const Played first = play();
    ASSERT_EQ(first.codes.size(), static_cast<std::size_t>(kFloors));
    // The second play clears the board once more, so clearing an empty board must leave these
    // spare rows in place.
    f.board->DestroyAllChild();
    EXPECT_EQ(f.board->mGrid.mSpareCodeRows.size(), static_cast<std::size_t>(kFloors));
    EXPECT_EQ(f.board->mGrid.mSpareValueRows.size(), static_cast<std::size_t>(kFloors));
    EXPECT_EQ(f.board->mGrid.mSpareBrickRows.size(), static_cast<std::size_t>(kFloors));
    const Played again = play();
    EXPECT_TRUE(f.board->mGrid.mSpareCodeRows.empty() && f.board->mGrid.mSpareValueRows.empty() &&
                f.board->mGrid.mSpareBrickRows.empty())
        << "the new game took every kept row";
    EXPECT_EQ(again.codes, first.codes);
    EXPECT_EQ(again.values, first.values);
    // Compares sets of 18 addresses, six rows in three lists, so it does not matter which old row
    // became which new one.
    EXPECT_EQ(again.rooms, first.rooms) << "every row of the new game is a row of the last one";
    // Each brick row holds this game's bricks where its codes say, and nothing elsewhere.
    for (int row = 0; row < kFloors; ++row) {
        for (int column = 0; column < BrickGrid::COLUMN_NUM; ++column) {
            const NewBrick* brick =
                f.board->mGrid.mAllBricks[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].Get();
            // Tested both ways: a brick code without a live brick fails, and so does a live brick
            // in a cell with another code.
            const bool isBrick =
                again.codes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == Board::CODE_BRICK;
            EXPECT_EQ(brick != nullptr, isBrick) << row << " " << column;
            if (brick) {
                EXPECT_EQ(brick->mRow, row);
            }
        }
    }
}

}  // namespace
}  // namespace board_test
