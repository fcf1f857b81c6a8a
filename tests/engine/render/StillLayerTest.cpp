// The still part of a frame: which first drawables are kept in one texture and when it is made again
// (the plan), and that a frame drawn from the kept texture is, pixel for pixel, the frame the
// drawables draw themselves, before and after something under it changes.
#include "engine/render/StillLayer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/OffscreenScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::StillLayer;
using Looks = std::vector<std::uint64_t>;

// The looks of a frame: the screen's, then each drawable's summed with all before it.
Looks Frame(std::uint64_t screen, const std::vector<std::uint64_t>& drawables) {
    Looks looks{screen};
    for (std::uint64_t d : drawables) looks.push_back(looks.back() * 31 + d);
    return looks;
}

struct PlanCase {
    const char* name;
    std::vector<Looks> frames;  // planned one after another; each plan that makes the texture is made
    StillLayer::Plan last;      // the plan of the last frame
};

TEST(StillLayer, KeepsTheFirstDrawablesOnceTheyHaveStoodStillAndOnlyWhileTheyDo) {
    const Looks still = Frame(7, {1, 2, 3, 4});
    const Looks fourthMoved = Frame(7, {1, 2, 3, 5});
    const Looks secondMoved = Frame(7, {1, 9, 3, 5});
    const Looks thirdUnknown = Frame(7, {1, 2});  // the third cannot tell its look
    const Looks otherScreen = Frame(8, {1, 2, 3, 4});
    const PlanCase cases[] = {
        {"two frames alike are not yet still", {still, still}, {0, false}},
        {"three frames alike: all kept, made now", {still, still, still}, {4, true}},
        {"then copied as made", {still, still, still, still}, {4, false}},
        {"one moved: nothing kept at once", {still, still, still, fourthMoved}, {0, false}},
        {"what lies before it is kept once it stands still",
         {still, still, still, fourthMoved, fourthMoved},
         {3, true}},
        {"a moving drawable under the others keeps too few",
         {still, still, still, secondMoved, still, secondMoved},
         {0, false}},
        {"nothing past a drawable that cannot tell its look", {thirdUnknown, thirdUnknown, thirdUnknown}, {2, true}},
        {"a kept part that grows is made again",
         {thirdUnknown, thirdUnknown, thirdUnknown, still, still, still},
         {4, true}},
        {"while it grows the smaller one is copied",
         {thirdUnknown, thirdUnknown, thirdUnknown, still, still},
         {2, false}},
        {"another screen keeps nothing", {still, still, still, otherScreen}, {0, false}},
        {"a single drawable is not worth keeping", {Frame(7, {1}), Frame(7, {1}), Frame(7, {1})}, {0, false}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        StillLayer layer;
        StillLayer::Plan plan;
        for (const Looks& looks : c.frames) {
            plan = layer.Next(looks);
            if (plan.make) layer.Made(plan.kept);
        }
        EXPECT_EQ(plan.kept, c.last.kept);
        EXPECT_EQ(plan.make, c.last.make);
    }
}

// A game stopped under a pop-up: a background, a few pictures and a text, a dim over them and a
// panel with a countdown ring that empties every frame.
struct StoppedGame {
    OffscreenScene s;
    engine::Image* brick = nullptr;
    engine::Text* score = nullptr;
    engine::CanvasGroup* dim = nullptr;
    engine::Image* ring = nullptr;

    StoppedGame() {
        engine::Image* back = Fill("Background", Color::FromRGBA(40, 60, 90));
        back->SetSprite("Textures/UI/background");
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* b = s.scene.CreateGameObject("Brick", s.canvasRoot());
            b->transform()->SetSizeDelta({90, 90});
            b->transform()->SetLocalPosition({-200.f + 130.f * static_cast<float>(i), 300, 0});
            auto* image = b->AddComponent<engine::Image>();
            image->SetSprite("Textures/brick_square");
            image->color = Color::FromRGBA(static_cast<std::uint8_t>(60 * i), 180, 90);
            if (i == 2) brick = image;
        }
        engine::GameObject* t = s.scene.CreateGameObject("Score", s.canvasRoot());
        t->transform()->SetSizeDelta({400, 80});
        t->transform()->SetLocalPosition({0, 500, 0});
        score = t->AddComponent<engine::Text>();
        score->text = "1234";
        score->fontSize = 60;
        engine::Image* shade = Fill("Dim", Color::FromRGBA(0, 0, 0, 204));
        dim = shade->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::GameObject* r = s.scene.CreateGameObject("Ring", s.canvasRoot());
        r->transform()->SetSizeDelta({300, 300});
        ring = r->AddComponent<engine::Image>();
        ring->SetSprite("Textures/UI/ring");
        ring->type = engine::ImageType::Filled;
    }
    engine::Image* Fill(const char* name, Color c) {
        engine::GameObject* o = s.scene.CreateGameObject(name, s.canvasRoot());
        o->transform()->SetAnchors({0, 0}, {1, 1});
        o->transform()->SetSizeDelta({0, 0});
        auto* image = o->AddComponent<engine::Image>();
        image->color = c;
        return image;
    }
    // Frames with the ring emptying; the ring stands at `fill` in the last one.
    void Run(int frames, float fill) {
        for (int i = frames - 1; i >= 0; --i) {
            ring->fillAmount = fill + 0.01f * static_cast<float>(i);
            s.Frame();
        }
    }
    std::vector<std::uint8_t> Pixels() const {
        const SDL_Surface* surface = s.renderer->offscreenSurface();
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
    }
};

TEST(StillLayer, AFrameFromTheKeptTextureIsTheFrameDrawnPictureByPicture) {
    struct Change {
        const char* name;
        void (*apply)(StoppedGame&);
    };
    const Change changes[] = {
        {"nothing", [](StoppedGame&) {}},
        {"a brick recoloured", [](StoppedGame& g) { g.brick->color = Color::FromRGBA(250, 30, 30); }},
        {"a brick moved",
         [](StoppedGame& g) {
             g.brick->transform()->SetLocalPosition({10, 200, 0});
         }},
        {"the score changed", [](StoppedGame& g) { g.score->text = "1240"; }},
        {"the dim fading", [](StoppedGame& g) { g.dim->alpha = 0.5f; }},
        {"a brick hidden", [](StoppedGame& g) { g.brick->gameObject()->SetActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        StoppedGame kept;
        kept.Run(6, 0.6f);
        ASSERT_GT(kept.s.renderer->keptDrawablesLastFrame(), 5);  // everything under the ring
        change.apply(kept);
        kept.Run(1, 0.5f);
        StoppedGame drawn;  // the same frame, drawn once, picture by picture
        change.apply(drawn);
        drawn.Run(1, 0.5f);
        ASSERT_EQ(drawn.s.renderer->keptDrawablesLastFrame(), 0);
        EXPECT_TRUE(kept.Pixels() == drawn.Pixels());
    }
}

TEST(Renderer, DrawsWhatEachObjectHasNowWhenItsPartsAreAddedDisabledOrDestroyed) {
    OffscreenScene s;
    engine::GameObject* o = s.scene.CreateGameObject("Square", s.canvasRoot());
    o->transform()->SetSizeDelta({200, 200});
    auto* image = o->AddComponent<engine::Image>();
    image->color = Color::FromRGBA(250, 250, 250);
    const Rgba background{10, 20, 30, 255};
    struct Step {
        const char* name;
        void (*apply)(engine::GameObject*);
        Rgba centre;
    };
    const Step steps[] = {
        {"drawn", [](engine::GameObject*) {}, {250, 250, 250, 255}},
        {"disabled", [](engine::GameObject* go) { go->GetComponent<engine::Image>()->SetEnabled(false); }, background},
        {"enabled again",
         [](engine::GameObject* go) { go->GetComponent<engine::Image>()->SetEnabled(true); },
         {250, 250, 250, 255}},
        {"a fade added later", [](engine::GameObject* go) { go->AddComponent<engine::CanvasGroup>()->alpha = 0; },
         background},
        {"the fade destroyed",
         [](engine::GameObject* go) { engine::Destroy(go->GetComponent<engine::CanvasGroup>()); },
         {250, 250, 250, 255}},
        {"the picture destroyed", [](engine::GameObject* go) { engine::Destroy(go->GetComponent<engine::Image>()); },
         background},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply(o);
        s.Frame();
        s.Frame();
        EXPECT_EQ(s.Pixel(360, 640), step.centre);
    }
}

}  // namespace
}  // namespace rendertest
