// What a player sees of the endless screen, drawn offscreen from the real scene: the field keeps its
// bricks to itself while rows fly or pop in.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/EndlessFixture.h"
#include "scene/EndlessScreen.h"

namespace {

using engine::PlayerPrefs;

constexpr int kWidth = 720, kHeight = 1280;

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

// The pixel row (from the top) of a height on the field, in field units.
int RowOfFieldHeight(const EndlessFixture& f, float y) {
    const engine::Vector2 world = f.player()->transform()->parent()->TransformPoint({0, y});
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return kHeight - static_cast<int>(std::lround(screen.y));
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
        auto* renderer =
            f.scene->AddSystem<engine::Renderer>(*f.scene, engine::RendererOptions{true, kWidth, kHeight, "test"});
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

}  // namespace
