// What a player sees of the endless screen, on the real scene (drawn offscreen where pixels matter):
// the field keeps its bricks to itself while rows fly or pop in, the banners stay whole and readable
// over bursts, the launcher's arrow stays between the side walls, and the portrait area stays whole
// and centred on any screen shape.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/EndlessFixture.h"
#include "game/playfield/Player.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIPause.h"
#include "scene/EndlessScreen.h"

namespace {

using engine::PlayerPrefs;

constexpr int kWidth = 720, kHeight = 1280;

engine::Renderer* AddRenderer(EndlessFixture& f) {
    return f.scene->AddSystem<engine::Renderer>(*f.scene, engine::RendererOptions{true, kWidth, kHeight, "test"});
}

// Draws the scene as it stands and returns its pixels, top row first.
std::vector<std::uint32_t> Draw(engine::Renderer* renderer) {
    renderer->DrawScene();
    const SDL_Surface* s = renderer->offscreenSurface();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
}

// The pixel (from the top-left corner) of a point in an object's local units.
engine::Vector2 PixelOf(const engine::Transform* t, engine::Vector2 local) {
    const engine::Vector2 world = t->TransformPoint(local);
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, static_cast<float>(kHeight) - screen.y};
}

// The pixel row (from the top) of a height on the field, in field units.
int RowOfFieldHeight(const EndlessFixture& f, float y) {
    return static_cast<int>(std::lround(PixelOf(f.player()->transform()->parent(), {0, y}).y));
}

// A game that starts from checkpoint 8, one second in: its start banner is up.
void StartAtCheckpointEight(EndlessFixture& f) {
    f.game()->GameBackHome(false);
    PlayerPrefs::SetString("CheckPoint", "8");
    PlayerPrefs::Save();
    f.Restart();
    f.StepSeconds(1.f);
}

// Rows 20 to 80 (from the top) of the 112-pixel banner art hold its lettering; the heights they take
// on the drawn banner, in its units.
void LetteringArea(const engine::Image* art, float& bottom, float& top) {
    const engine::Rect r = art->transform()->rect();
    const auto artHeight = static_cast<float>(art->sprite->height());
    ASSERT_EQ(artHeight, 112);
    float unitsPerPixel = r.height / artHeight;
    if (art->type == engine::ImageType::Sliced) {
        // Both rows lie in the rims, which keep their size.
        ASSERT_GE(art->sprite->border.top, 20);
        ASSERT_GE(art->sprite->border.bottom, artHeight - 80);
        unitsPerPixel = 100 / art->sprite->pixelsPerUnit / art->pixelsPerUnitMultiplier;
    }
    top = r.y + r.height - 20 * unitsPerPixel;
    bottom = r.y + (artHeight - 80) * unitsPerPixel;
}

// A saved game of six full floors: on resume every row flies in from above the field.
void SaveSixFullFloors() {
    const DataUser::Floors codes(6, std::vector<int>(7, 1));
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, 3, codes}));
    PlayerPrefs::DeleteKey("BoardValues");
    PlayerPrefs::Save();
}

TEST(EndlessScreenLookTest, BricksFlyingOrPoppingInStayInsideTheField) {
    struct Case {
        const char* name;
        std::function<void(EndlessFixture&)> reach;
    };
    const Case cases[] = {
        {"rows flying in on resume",
         [](EndlessFixture& f) {
             SaveSixFullFloors();
             f.Restart();
             f.StepSeconds(0.1f);
         }},
        {"a new top row popping in after a volley",
         [](EndlessFixture& f) {
             f.StepSeconds(0.6f);
             f.Drag(60);
             for (int i = 0; i < 60 * 30 && f.board()->mCurrentFloorIndex == 0; ++i) f.Step(1);
             f.Step(15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessFixture f;
        c.reach(f);
        engine::Renderer* renderer = AddRenderer(f);
        ASSERT_TRUE(renderer->IsReady());
        const std::vector<std::uint32_t> withBricks = Draw(renderer);
        f.board()->mBrickParent->gameObject()->SetActive(false);
        const std::vector<std::uint32_t> withoutBricks = Draw(renderer);

        // Everything above the top wall belongs to the head-up display (score, best, pause, coins).
        const int fieldTop = RowOfFieldHeight(f, endless_screen::kTopWall);
        ASSERT_GT(fieldTop, 100);
        int changed = 0;
        for (int i = 0; i < fieldTop * kWidth; ++i) changed += withBricks[i] != withoutBricks[i];
        EXPECT_EQ(changed, 0) << "pixels of the head-up display covered by bricks";
        // The bricks are drawn at all, inside the field.
        int inField = 0;
        for (int i = fieldTop * kWidth; i < kWidth * kHeight; ++i) inField += withBricks[i] != withoutBricks[i];
        EXPECT_GT(inField, 0);
    }
}

TEST(EndlessScreenLookTest, TheCheckpointBannerKeepsItsSubtitleInsideItsLettering) {
    EndlessFixture f;
    StartAtCheckpointEight(f);
    engine::Transform* banner = f.game()->mStartCheckpointAnim->transform();
    const auto* art = banner->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(art, nullptr);
    float bottom = 0, top = 0;
    LetteringArea(art, bottom, top);
    engine::Renderer* renderer = AddRenderer(f);
    const std::vector<std::uint32_t> withSubtitle = Draw(renderer);
    f.game()->mStartCheckpointText->text = "";
    const std::vector<std::uint32_t> withoutSubtitle = Draw(renderer);

    // Every pixel the subtitle paints lies between the lettering's top and bottom rows.
    const int topRow = static_cast<int>(std::floor(PixelOf(banner, {0, top}).y));
    const int bottomRow = static_cast<int>(std::ceil(PixelOf(banner, {0, bottom}).y));
    int painted = 0, outside = 0, lowest = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (withSubtitle[i] == withoutSubtitle[i]) continue;
        const int row = i / kWidth;
        ++painted;
        lowest = std::max(lowest, row);
        outside += row < topRow || row > bottomRow;
    }
    EXPECT_GT(painted, 100) << "the subtitle is drawn";
    EXPECT_EQ(outside, 0) << "the subtitle reaches row " << lowest << "; the lettering ends at row " << bottomRow;
}

TEST(EndlessScreenLookTest, BrickBurstsDrawUnderTheBanners) {
    EndlessFixture f;
    StartAtCheckpointEight(f);
    engine::Transform* banner = f.game()->mStartCheckpointAnim->transform();
    // A brick breaks just inside the banner's lower edge: half the burst lies over the banner's panel.
    const engine::Vector2 at = banner->TransformPoint({0, -60});
    f.control->ShowBrickBreakEffect({at.x, at.y, 0}, engine::Color::FromRGBA(230, 60, 100));
    f.Step(2);
    engine::Renderer* renderer = AddRenderer(f);
    const std::vector<std::uint32_t> withBurst = Draw(renderer);
    int bursts = 0;
    for (engine::GameObject* root : f.scene->RootObjects()) {
        if (root->name() != "ef_hit_blockbreak" || !root->activeSelf()) continue;
        root->SetActive(false);
        ++bursts;
    }
    ASSERT_EQ(bursts, 1);
    const std::vector<std::uint32_t> withoutBurst = Draw(renderer);

    // The banner's panel around the burst (short of its soft lower edge) shows the banner alone.
    const engine::Vector2 from = PixelOf(banner, {-200, -50}), to = PixelOf(banner, {200, 0});
    int covered = 0;
    for (int y = static_cast<int>(to.y); y < static_cast<int>(from.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            covered += withBurst[y * kWidth + x] != withoutBurst[y * kWidth + x];
    }
    EXPECT_EQ(covered, 0) << "pixels of the banner drawn over by the burst";
    int burstShown = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) burstShown += withBurst[i] != withoutBurst[i];
    EXPECT_GT(burstShown, 0) << "the burst is drawn below the banner";
}

// Heights of the screen's landmarks, in canvas units above the middle of the screen.
struct Landmarks {
    float hudTop, hudBottom, fieldTop, bottomBorder, powerUp;
};

Landmarks MeasureLandmarks(const EndlessFixture& f) {
    const float middle = engine::Camera::main()->transform()->position().y;
    auto height = [&](const engine::Transform* t, engine::Vector2 local) {
        return (t->TransformPoint(local).y - middle) * 100;
    };
    const engine::Transform* hud = f.game()->mScore->transform()->parent();
    const engine::Transform* field = f.player()->transform()->parent();
    const engine::Rect h = hud->rect();
    return {height(hud, {0, h.y + h.height}), height(hud, {0, h.y}), height(field, {0, endless_screen::kTopWall}),
            height(field, {0, endless_screen::kBottomBorderTop}),
            height(f.player()->mBricksCutValueBtn->transform(), {0, 0})};
}

TEST(EndlessScreenLookTest, OnAnyScreenShapeThePortraitAreaStaysWholeAndCentred) {
    const Landmarks phone = MeasureLandmarks(EndlessFixture{});
    EXPECT_NEAR(phone.hudTop, 640, 0.01f) << "on the phone's own shape the screen is filled";
    const struct { int width, height; } screens[] = {{720, 1600}, {1080, 2400}, {1200, 1600}, {1920, 1080}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        const Landmarks seen = MeasureLandmarks(EndlessFixture(screen.width, screen.height));
        EXPECT_NEAR(seen.hudTop, phone.hudTop, 0.01f);
        EXPECT_NEAR(seen.hudBottom, phone.hudBottom, 0.01f);
        EXPECT_NEAR(seen.fieldTop, phone.fieldTop, 0.01f) << "the field stays under the head-up display";
        EXPECT_NEAR(seen.bottomBorder, phone.bottomBorder, 0.01f);
        EXPECT_NEAR(seen.powerUp, phone.powerUp, 0.01f);
    }
    engine::Screen::SetSize(kWidth, kHeight);
}

// Beside either side wall or in the middle, at every aim from 8 degrees to 172, no corner of the
// launcher's arrow reaches past a side wall; where the whole arrow fits it keeps its full size.
TEST(EndlessScreenLookTest, TheLauncherArrowStaysBetweenTheSideWallsAtEveryAim) {
    EndlessFixture f;
    Player* player = f.player();
    engine::Transform* field = player->transform()->parent();
    engine::Transform* gun = player->mGun;
    engine::Transform* arrow = gun->Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    const float width = field->rect().width;
    const float ballRadius = player->mBall->rect().width / 2;  // a launcher stands no nearer a wall
    const float gunHeight = field->InverseTransformPoint({gun->position().x, gun->position().y}).y;
    for (const float x : {ballRadius, width / 2, width - ballRadius}) {
        for (const float angle : {8.f, 20.f, 45.f, 90.f, 135.f, 160.f, 172.f}) {
            SCOPED_TRACE("launcher at " + std::to_string(x) + ", aim " + std::to_string(angle));
            const engine::Vector2 at = field->TransformPoint({x, gunHeight});
            gun->SetPosition({at.x, at.y, gun->position().z});
            player->ReadyToShoot(angle);
            f.Step(1);
            engine::Vector2 corners[4];
            arrow->GetWorldCorners(corners);
            for (const engine::Vector2& corner : corners) {
                const float onField = field->InverseTransformPoint(corner).x;
                EXPECT_GE(onField, -0.01f);
                EXPECT_LE(onField, width + 0.01f);
            }
            if (x == width / 2) {
                EXPECT_FLOAT_EQ(arrow->lossyScale().x, gun->lossyScale().x) << "full size";
            }
        }
    }
}

}  // namespace

// A paused game does not move: its picture, dim included, comes from the renderer's kept texture,
// which only holds while every drawable of the screen can tell what it draws.
TEST(EndlessScreenLookTest, APausedGameIsDrawnFromItsKeptPictureEveryDrawableTellingItsLook) {
    EndlessFixture f;
    engine::Renderer* renderer = AddRenderer(f);
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->settleSeconds = 0;
    bot->dragFrames = 1;
    ASSERT_TRUE(f.StepUntil([&] { return bot->volleysFired() > 0; }));
    f.Step(20);  // balls in flight, leaving trails
    bot->gameObject()->SetActive(false);
    f.control->ShowPause(UIPause::kEndlessType);
    f.Step(60);
    std::vector<std::string> untold;
    int shown = 0;
    for (engine::GameObject* root : f.scene->RootObjects()) {
        for (const engine::Drawable* d : root->GetComponentsInChildren<engine::Drawable>(true)) {
            if (d->Look() == engine::LookHash::kUnknown) untold.push_back(engine::TypeName(typeid(*d)));
            if (d->enabled() && d->gameObject()->activeInHierarchy()) ++shown;
        }
    }
    EXPECT_TRUE(untold.empty()) << "drawables that cannot tell their look: " << testing::PrintToString(untold);
    EXPECT_GT(renderer->keptDrawablesLastFrame(), shown / 2) << "the stopped game under the pause pop-up, of " << shown;
}
