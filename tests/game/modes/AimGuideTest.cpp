// The aiming guide on the real endless field: while the player aims, its dotted line runs from the
// launcher to the first wall or brick a ball fired at the aimed angle would meet; it stays away
// while the setting is off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataSetting.h"
#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"
#include "game/playfield/AimGuide.h"

using engine::PlayerPrefs;
using engine::Vector2;

namespace {

// A resumed game of two floors whose older one holds one brick in the middle column: the brick's
// shape stands at x 304 to 396 and y 594 to 686 of the field, the launcher at (350, -60).
void StoreBoardWithOneBrick(EndlessFixture& f, bool guideOn) {
    DataUser::Floors codes(2, std::vector<int>(7, 0));
    codes[0][3] = 1;
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, 1, codes}));
    PlayerPrefs::DeleteKey("BoardValues");
    PlayerPrefs::SetString("DataSettingSave",
                           guideOn ? R"({"sound":true,"music":true,"aimGuide":true})" : R"({"sound":true})");
    PlayerPrefs::Save();
    f.Restart();
    f.StepSeconds(1.5f);  // the resumed board comes down to its place
}

AimGuide* Guide(EndlessFixture& f) { return f.player()->gameObject()->GetComponent<AimGuide>(); }

// A point of the guide's line in the field's units.
Vector2 InField(EndlessFixture& f, int index) {
    const engine::Vector3 world = Guide(f)->mLineRenderer->GetPosition(index);
    return f.board()->transform()->parent()->parent()->InverseTransformPoint({world.x, world.y});
}

// Holds the press and moves it so that the drag points along degrees.
void AimAt(float degrees) {
    const Vector2 start{engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
    const float a = degrees * engine::Deg2Rad;
    engine::ScriptedInput::Move(start + Vector2{std::cos(a), std::sin(a)} * 200.f);
    engine::ScriptedInput::NextFrame();
}

void PressInTheMiddle() {
    engine::ScriptedInput::Press({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f});
    engine::ScriptedInput::NextFrame();
}

TEST(AimGuideTest, TheLineEndsAtTheFirstWallOrBrickOnTheAimedAngle) {
    struct Case {
        float degrees;
        Vector2 end;
    };
    const Case cases[] = {
        {90, {350, 594}},                              // straight up into the brick's bottom
        {87, {384.27f, 594}},                          // still under the brick
        {85, {424.37f, 790}},                          // just past its corner: on to the top wall
        {100, {200.12f, 790}},                         // the other way up
        {45, {700, 290}},                              // the right wall
        {135, {0, 290}},                               // the left wall
        {8, {700, -10.81f}},                           // the flattest aim
        {172, {0, -10.81f}},   {-30, {700, -10.81f}},  // below the horizontal: the flattest aim on that side
    };
    EndlessFixture f;
    StoreBoardWithOneBrick(f, true);
    PressInTheMiddle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        AimAt(c.degrees);
        f.Step(3);
        ASSERT_TRUE(Guide(f)->mLine->activeSelf());
        ASSERT_EQ(Guide(f)->mLineRenderer->positionCount(), 2);
        const Vector2 end = InField(f, 1);
        EXPECT_NEAR(end.x, c.end.x, 1);
        EXPECT_NEAR(end.y, c.end.y, 1);
        // It starts past the display ball and the arrow, on the same line.
        const Vector2 start = InField(f, 0);
        const float a = Player::ClampAngle(c.degrees) * engine::Deg2Rad;
        EXPECT_NEAR(start.x, 350 + 100 * AimGuide::kStartGap * std::cos(a), 1);
        EXPECT_NEAR(start.y, -60 + 100 * AimGuide::kStartGap * std::sin(a), 1);
    }
    engine::ScriptedInput::Release();
    engine::ScriptedInput::NextFrame();
    f.Step(2);
    EXPECT_FALSE(Guide(f)->mLine->activeSelf()) << "the shot puts it away";
}

TEST(AimGuideTest, WithTheSettingOffOnlyTheDragLineShows) {
    EndlessFixture f;
    StoreBoardWithOneBrick(f, false);
    PressInTheMiddle();
    AimAt(60);
    f.Step(3);
    EXPECT_TRUE(f.player()->mLine->activeSelf());
    EXPECT_FALSE(Guide(f)->mLine->activeSelf());
}

}  // namespace
