/*
 * Draws sprite images into an offscreen scene and checks single pixels, whole frames and the
 * renderer's bake and repaint counters, with one grid layout test that compares cell positions
 * instead. The picture tests share a small framed sprite whose red edge and green centre show
 * where the picture was sliced, stretched or cut. A test places an image, sets its type and fill,
 * calls Frame and only then reads pixels. The animation tests first draw one frame and note the
 * counters, so that later differences count only the work caused by the animation.
 */
#include "engine/ui/Image.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <cstring>

#include "engine/render/OffscreenScene.h"
#include "engine/ui/GridLayoutGroup.h"

namespace uitest {
namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using rendertest::Rgba;

// A pixel equal to this counts as not drawn on, so it must match the colour the offscreen scene is
// cleared to.
const Rgba kBackground{10, 20, 30, 255};

// A 30 x 30 sprite: a 10-pixel red frame around a green centre, sliced at the frame.
engine::Sprite* FramedSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    // Pixels 10 to 19 both ways, which leaves 10 red pixels on each side. The border set below has
    // the same width, so the slices meet exactly where the colours change.
    const SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    engine::Sprite* sprite = engine::Sprite::Create(s, "framed");
    sprite->border = {10, 10, 10, 10};
    return sprite;
}

Image* CentredImage(rendertest::OffscreenScene& s, engine::Sprite* sprite) {
    auto* img = s.scene.CreateGameObject("Image", s.canvasRoot())->AddComponent<Image>();
    img->sprite = sprite;
    // At the default scene size the centre is pixel (360, 640) and one unit is one pixel, which
    // the sample points in the tests rely on.
    img->transform()->SetSizeDelta({200, 200});  // pixels 260..460 both ways
    return img;
}

TEST(Image, SlicedKeepsItsBordersAndStretchesTheCentre) {
    rendertest::OffscreenScene s;
    Image* img = CentredImage(s, FramedSprite());
    img->type = ImageType::Sliced;
    s.Frame();
    // The image starts at x 260, so its borders cover 260..270 and 450..460. The four samples lie
    // 5 pixels to either side of those two inner edges.
    EXPECT_EQ(s.Pixel(265, 640), (Rgba{255, 0, 0, 255})) << "the left border, 10 units wide";
    EXPECT_EQ(s.Pixel(275, 640), (Rgba{0, 255, 0, 255})) << "the centre begins after it";
    EXPECT_EQ(s.Pixel(445, 640), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(s.Pixel(455, 640), (Rgba{255, 0, 0, 255}));
    // Without slicing, 30 sprite pixels stretch over 200, so the frame grows to about 67 pixels
    // and x 275, green a moment ago, turns red.
    img->type = ImageType::Simple;
    s.Frame();
    EXPECT_EQ(s.Pixel(275, 640), (Rgba{255, 0, 0, 255})) << "stretched whole, the frame is a third of the size";
}

TEST(Image, TiledRepeatsThePictureAtItsNativeSize) {
    // 50 x 200 pixels: green left half, red right half; a 200-unit rect holds four copies.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    const SDL_Rect left{0, 0, 25, 200};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    rendertest::OffscreenScene s;
    Image* img = CentredImage(s, engine::Sprite::Create(surface, "halves"));
    img->type = ImageType::Tiled;
    s.Frame();
    for (int copy = 0; copy < 4; ++copy) {
        SCOPED_TRACE(copy);
        // Copy 0 covers 260..310 with its colours meeting at 285, so offsets 10 and 40 fall well
        // inside the green and the red half.
        EXPECT_EQ(s.Pixel(260 + 50 * copy + 10, 640), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(s.Pixel(260 + 50 * copy + 40, 640), (Rgba{255, 0, 0, 255}));
    }
    // The rect now runs from 265 to 455 and each copy is 190 / 4 = 47.5 wide. The last one starts
    // at 407.5 and changes colour at 431.25, between the samples at 425 and 445.
    img->transform()->SetSizeDelta({190, 200});  // 3.8 copies: four, each a little narrower
    s.Frame();
    EXPECT_EQ(s.Pixel(265 + 190 - 10, 640), (Rgba{255, 0, 0, 255})) << "the last copy ends at the rect's edge";
    EXPECT_EQ(s.Pixel(265 + 190 - 30, 640), (Rgba{0, 255, 0, 255}));
}

// The image covers x 260..460 and y 540..740, with y growing downwards. A quarter from the bottom
// therefore shows y 690..740, and three quarters clockwise from the top leave only the upper left
// quadrant empty. The radial cases rely on the fill being clockwise by default.
TEST(Image, FilledShowsOnlyItsFraction) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        int x, y;    // a pixel that is shown
        int hx, hy;  // a pixel that is hidden
    } cases[] = {
        {"horizontal half from the left", FillMethod::Horizontal, Image::kOriginLeftSide, 0.5f, 300, 640, 420, 640},
        {"vertical quarter from the bottom", FillMethod::Vertical, 0, 0.25f, 360, 730, 360, 600},
        {"radial quarter from the top, clockwise", FillMethod::Radial360, Image::kOriginTop, 0.25f, 420, 580, 300, 580},
        {"radial three quarters from the top", FillMethod::Radial360, Image::kOriginTop, 0.75f, 300, 700, 300, 580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rendertest::OffscreenScene s;
        Image* img = CentredImage(s, FramedSprite());
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        s.Frame();
        // A shown pixel may be red or green depending on where it falls in the sprite, so the
        // check is only that something was drawn.
        EXPECT_NE(s.Pixel(c.x, c.y), kBackground);
        EXPECT_EQ(s.Pixel(c.hx, c.hy), kBackground);
    }
}

TEST(GridLayoutGroup, PlacesCellsRowByRowFromTheTopLeft) {
    rendertest::OffscreenScene s;
    engine::GameObject* grid = s.scene.CreateGameObject("Grid", s.canvasRoot());
    grid->transform()->SetSizeDelta({400, 400});
    s.scene.BeginBuild();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 20};
    layout->padding = {5, 0, 7, 0};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    std::vector<engine::Transform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(s.scene.CreateGameObject("Cell", grid->transform())->transform());
    s.scene.EndBuild();
    cells[4]->gameObject()->SetActive(false);  // inactive children take no cell
    // Runs after the cell is switched off, so that the positions read below reflect six active
    // cells.
    layout->Rebuild();
    auto topLeft = [&](int i) {
        engine::Vector2 c[4];
        cells[static_cast<std::size_t>(i)]->GetWorldCorners(c);
        // Corner 3 is the cell's top left. The grid's local origin is the centre of its 400 x 400
        // rect, hence the 200 in the conversion below.
        const engine::Vector2 p = grid->transform()->InverseTransformPoint(c[3]);
        return engine::Vector2{p.x + 200, 200 - p.y};  // from the grid's top-left, y down
    };
    // Columns are 100 + 10 apart and rows 50 + 20, starting at the padding (5, 7). Cell 4 is
    // inactive, so cell 5 moves up into its place at (115, 77); the empty entry is never compared.
    const engine::Vector2 expected[7] = {{5, 7}, {115, 7}, {225, 7}, {5, 77}, {}, {115, 77}, {225, 77}};
    for (int i : {0, 1, 2, 3, 5, 6}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(topLeft(i).x, expected[i].x, 1e-3f);
        EXPECT_NEAR(topLeft(i).y, expected[i].y, 1e-3f);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->size(), (engine::Vector2{100, 50}));
    }
    // Three columns need 3 * 100 + 2 * 10 = 320 and two rows 2 * 50 + 20 = 120. Counting the
    // inactive cell would give a third row.
    EXPECT_EQ(layout->PreferredSize(), (engine::Vector2{5 + 320, 7 + 120}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST(Image, AScaleAnimationIsDrawnFromTheBakeAtRestAndBakesNothingPerFrame) {
    rendertest::OffscreenScene s;
    Image* img = CentredImage(s, FramedSprite());
    img->type = ImageType::Sliced;
    s.Frame();
    const auto bakes = s.renderer->context().bakeCount();
    for (int frame = 1; frame <= 30; ++frame) {
        const float scale = 0.2f + 0.8f * static_cast<float>(frame) / 30.f;  // a pop from 0.2 to 1
        img->transform()->SetLocalScale({scale, scale, 1});
        s.Frame();
        // The scale is 0.6 here, so the picture spans y 580..700 and its border is 6 pixels thick.
        // Row 582 is inside the border and row 576 just outside the picture.
        if (frame == 15) {
            // Half way (120 pixels) the picture covers its scaled rect: frame, then centre.
            EXPECT_EQ(s.Pixel(360, 640 - 58), (Rgba{255, 0, 0, 255}));
            EXPECT_EQ(s.Pixel(360, 640), (Rgba{0, 255, 0, 255}));
            EXPECT_EQ(s.Pixel(360, 640 - 64), kBackground);
        }
    }
    s.Frame();  // standing still at its full size again: drawn from a bake of its own
    // Thirty different scales may cost two bakes at most, so a bake per frame fails here.
    EXPECT_LE(s.renderer->context().bakeCount() - bakes, 2);
    EXPECT_EQ(s.Pixel(265, 640), (Rgba{255, 0, 0, 255})) << "its 10-unit border again";
    EXPECT_EQ(s.Pixel(275, 640), (Rgba{0, 255, 0, 255}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Compares two drawn frames exactly, alpha included, at four bytes a pixel. It goes row by row
// because the pitch may be larger than the visible row, and the bytes in between are not part of
// the picture.
bool SameFrame(const rendertest::OffscreenScene& a, const rendertest::OffscreenScene& b) {
    const SDL_Surface* sa = a.renderer->offscreenSurface();
    const SDL_Surface* sb = b.renderer->offscreenSurface();
    if (sa->w != sb->w || sa->h != sb->h) return false;
    for (int y = 0; y < sa->h; ++y) {
        const auto* ra = static_cast<const std::uint8_t*>(sa->pixels) + static_cast<std::ptrdiff_t>(y) * sa->pitch;
        const auto* rb = static_cast<const std::uint8_t*>(sb->pixels) + static_cast<std::ptrdiff_t>(y) * sb->pitch;
        if (std::memcmp(ra, rb, static_cast<std::size_t>(sa->w) * 4u) != 0) return false;
    }
    return true;
}

// Both the changing picture and its reference are built here, so they can differ only in how they
// reached the amount.
Image* RingFill(rendertest::OffscreenScene& s, float amount) {
    Image* img = CentredImage(s, FramedSprite());
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = Image::kOriginTop;
    img->fillClockwise = false;
    img->color = engine::Color::FromRGBA(250, 200, 40);
    img->fillAmount = amount;
    return img;
}

TEST(Image, AnEmptyingFillIsRepaintedIntoOneTextureAndLooksAsAtRest) {
    rendertest::OffscreenScene s;
    Image* img = RingFill(s, 1);
    s.Frame();
    const auto bakes = s.renderer->context().bakeCount();
    const auto repaints = s.renderer->context().repaintCount();
    constexpr int kFrames = 40;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Falls from 0.97625 at frame 1 to 0.05 at frame 40. The amount is different each frame
        // and never reaches zero, so there is always something to repaint.
        img->fillAmount = 1.f - 0.95f * static_cast<float>(frame) / kFrames;  // a countdown ring emptying
        s.Frame();
        if (frame % 10 == 0) {
            SCOPED_TRACE(frame);
            rendertest::OffscreenScene still;  // the same amount drawn by a picture that never changed
            RingFill(still, img->fillAmount);
            still.Frame();
            EXPECT_TRUE(SameFrame(s, still));
        }
    }
    EXPECT_LE(s.renderer->context().bakeCount() - bakes, 1) << "one texture for every amount";
    // One frame of the forty may go without a repaint, which leaves room for the frame that bakes
    // the shared texture.
    EXPECT_GE(s.renderer->context().repaintCount() - repaints, kFrames - 1);
    // Left at one amount, it is at rest again and takes a bake of its own, which is not repainted.
    for (int frame = 0; frame < 40; ++frame) s.Frame();
    const auto restRepaints = s.renderer->context().repaintCount();
    // Exactly two: one bake for the changing picture and one for the picture at rest.
    EXPECT_EQ(s.renderer->context().bakeCount() - bakes, 2);
    // One more unchanged frame must leave the repaint count where it was.
    s.Frame();
    EXPECT_EQ(s.renderer->context().repaintCount(), restRepaints);
    rendertest::OffscreenScene still;
    RingFill(still, img->fillAmount);
    still.Frame();
    EXPECT_TRUE(SameFrame(s, still));
}

}  // namespace
}  // namespace uitest
