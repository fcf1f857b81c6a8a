// The still part of a frame: which first drawables are kept in one texture, when it is mended and
// when made again (the plan), and that a frame drawn from the kept texture is, pixel for pixel, the
// frame the drawables draw themselves, whatever under it changes.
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
using Items = std::vector<StillLayer::Item>;
using Action = StillLayer::Action;

// A frame's drawables, the i-th always the same one, with their looks.
Items Frame(const std::vector<std::uint64_t>& looks) {
    // The index plus one stands in as each drawable's identity, so none is null, and the test
    // never reads through it. Frame({1, 2}) followed by Frame({1, 9}) therefore means the same two
    // drawables, the second with a new look.
    Items items;
    for (std::size_t i = 0; i < looks.size(); ++i) items.push_back({reinterpret_cast<const void*>(i + 1), looks[i]});
    return items;
}

// One frame as the plan sees it. With fewer items than drawables, the drawables past the items are
// there but cannot tell their look.
struct Shown {
    std::uint64_t screen = 7;
    Items items;
    std::size_t drawables = 0;  // in all; 0: as many as items
};

struct PlanCase {
    const char* name;
    std::vector<Shown> frames;  // planned one after another, each plan carried out
    Action action;              // the plan of the last frame
    std::size_t kept;
    std::vector<std::size_t> changed;
};

// Calls nest to build longer runs: nine still frames, then one in motion, then seven still ones
// make 17 frames, and only the plan of the 17th is checked.
std::vector<Shown> Repeat(const Shown& frame, int times, std::vector<Shown> then = {}) {
    std::vector<Shown> frames(static_cast<std::size_t>(times), frame);
    frames.insert(frames.end(), then.begin(), then.end());
    return frames;
}

TEST(StillLayer, KeepsTheFirstDrawablesOnceTheyStandStillAndMendsTheFewThatChange) {
    const Shown still{7, Frame({1, 2, 3, 4, 5, 6})};
    // Differs from the still frame at index 3 alone (look 4 became 9), which is the index the
    // mended case expects in its changed list.
    const Shown oneMoved{7, Frame({1, 2, 3, 9, 5, 6})};
    // Indices 1 to 5 all differ from the still frame. The fifth change is at index 5, so the five
    // drawables before it, 0 to 4, are what the expected plan keeps.
    const Shown fiveMoved{7, Frame({1, 12, 13, 14, 15, 16})};
    // Five looks for six drawables: the plan may keep the first five, but nothing from the sixth
    // on.
    const Shown lastUnknown{7, Frame({1, 2, 3, 4, 5}), 6};
    std::vector<std::uint64_t> many(30);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = 100 + i;
    const Shown inMotion{7, Frame(many)};
    // The looks equal those of the still frame and only the screen value differs, so a plan that
    // compared looks alone would wrongly go on copying.
    const Shown otherScreen{8, Frame({1, 2, 3, 4, 5, 6})};
    const Shown single{7, Frame({1})};
    // Seven still frames are drawn, the eighth makes the texture and the ninth copies it. Cases
    // that begin with nine still frames therefore start from a texture already in use.
    const PlanCase cases[] = {
        {"still, not yet for long", Repeat(still, 7), Action::Draw, 0, {}},
        {"still for long: all kept, made now", Repeat(still, 8), Action::Make, 6, {}},
        {"then copied as made", Repeat(still, 9), Action::Copy, 6, {}},
        {"one changed: mended", Repeat(still, 9, {oneMoved}), Action::Mend, 6, {3}},
        {"once mended, copied", Repeat(still, 9, {oneMoved, oneMoved}), Action::Copy, 6, {}},
        {"five changed: those before the fifth made anew", Repeat(still, 9, {fiveMoved}), Action::Make, 5, {}},
        {"in motion: nothing kept", Repeat(still, 9, {inMotion}), Action::Draw, 0, {}},
        {"still again, not yet for long", Repeat(still, 9, Repeat(inMotion, 1, Repeat(still, 7))), Action::Draw, 0, {}},
        {"nothing past a drawable that cannot tell its look", Repeat(lastUnknown, 8), Action::Make, 5, {}},
        {"another screen keeps nothing", Repeat(still, 9, {otherScreen}), Action::Draw, 0, {}},
        {"a single drawable is not worth keeping", Repeat(single, 9), Action::Draw, 0, {}},
    };
    // Each case gets a new layer, so no count of still frames carries over from the case before.
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        StillLayer layer;
        StillLayer::Plan plan;
        std::vector<std::size_t> changed;
        for (const Shown& frame : c.frames) {
            const std::size_t drawables = frame.drawables ? frame.drawables : frame.items.size();
            plan = layer.Next(frame.screen, frame.items, drawables, 720 * 1280);
            // Copied before the plan is carried out, so that the check after the loop compares
            // what the plan itself named, whatever Mended and Drawn do to the layer's list.
            changed = layer.changed();
            const std::vector<engine::DrawnArea> areas(drawables, engine::DrawnArea{{0, 0, 10, 10}, true});
            // The test plays the renderer's part: Made hears how many drawables went into the
            // texture, Mended gets one area for each changed drawable, and Drawn closes every
            // frame. Without these reports the layer would not know its texture is up to date,
            // which the cases that end in a copy depend on.
            if (plan.action == Action::Make) layer.Made(plan.kept, areas);
            if (plan.action == Action::Mend) layer.Mended(std::vector<engine::DrawnArea>(changed.size()));
            layer.Drawn(areas);
        }
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.kept, c.kept);
        // The changed list is compared for mends only. The empty lists of the other cases claim
        // nothing.
        if (plan.action == Action::Mend) {
            EXPECT_EQ(changed, c.changed);
        }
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

    // Creation order sets what lies over what: background, four bricks, score, dim, ring. That
    // makes the eight drawables the pixel test counts.
    StoppedGame() {
        engine::Image* back = Fill("Background", Color::FromRGBA(40, 60, 90));
        back->SetSprite("Textures/UI/background");
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* b = s.scene.CreateGameObject("Brick", s.canvasRoot());
            b->transform()->SetSizeDelta({90, 90});
            // The bricks stand at x = -200, -70, 60 and 190; the one the changes act on is the
            // third, at 60.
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
        // An alpha of 204 out of 255 is 80 percent, so a change beneath the dim still shows in the
        // final pixels.
        engine::Image* shade = Fill("Dim", Color::FromRGBA(0, 0, 0, 204));
        dim = shade->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::GameObject* r = s.scene.CreateGameObject("Ring", s.canvasRoot());
        r->transform()->SetSizeDelta({300, 300});
        ring = r->AddComponent<engine::Image>();
        ring->SetSprite("Textures/UI/ring");
        ring->type = engine::ImageType::Filled;
    }
    // Anchors from corner to corner with no extra size stretch the picture over the whole canvas.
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
        // Counts down, so that the last frame lands exactly on the given fill: Run(12, 0.6f) goes
        // from 0.71 to 0.60 in steps of 0.01.
        for (int i = frames - 1; i >= 0; --i) {
            ring->fillAmount = fill + 0.01f * static_cast<float>(i);
            s.Frame();
        }
    }
    std::vector<std::uint8_t> Pixels() const {
        const SDL_Surface* surface = s.renderer->offscreenSurface();
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        // Takes whole rows, pitch times height, so two results compare equal only if their
        // surfaces have the same layout too.
        return {p, p + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
    }
};

TEST(StillLayer, AFrameFromTheKeptTextureIsTheFrameDrawnPictureByPicture) {
    struct Change {
        const char* name;
        // A plain function pointer captures nothing; the scene comes in as an argument, because
        // each change is applied to two separate scenes.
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
        // Twelve frames go past the eighth still one, at which the plan first makes a texture.
        kept.Run(12, 0.6f);
        ASSERT_EQ(kept.s.renderer->keptDrawablesLastFrame(), 8);  // the ring emptying is mended in place
        // Together with the count of kept drawables this proves that the texture was in use and
        // mended. Otherwise the comparison below could pass on two frames that were both drawn
        // directly.
        ASSERT_GT(kept.s.renderer->stillLayer().mendCount(), 0);
        change.apply(kept);
        // The ring drops from 0.6 to 0.5 in the same frame as the change, so the kept texture has
        // to take in both at once.
        kept.Run(1, 0.5f);
        StoppedGame drawn;  // the same frame, drawn once, picture by picture
        change.apply(drawn);
        drawn.Run(1, 0.5f);
        // One frame is too few for anything to be kept, which makes this scene the reference drawn
        // without the texture.
        ASSERT_EQ(drawn.s.renderer->keptDrawablesLastFrame(), 0);
        EXPECT_TRUE(kept.Pixels() == drawn.Pixels());
    }
}

// The steps build on one another: each starts from the object as the step before left it, so their
// order matters. The fade at alpha 0 hides a picture that is still enabled, and destroying the
// fade alone must bring it back.
TEST(Renderer, DrawsWhatEachObjectHasNowWhenItsPartsAreAddedDisabledOrDestroyed) {
    OffscreenScene s;
    engine::GameObject* o = s.scene.CreateGameObject("Square", s.canvasRoot());
    o->transform()->SetSizeDelta({200, 200});
    auto* image = o->AddComponent<engine::Image>();
    image->color = Color::FromRGBA(250, 250, 250);
    const Rgba background{10, 20, 30, 255};
    struct Step {
        const char* name;
        // Steps look their component up on the object when they run, since components come and go
        // between them.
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
        // Only the second frame after a step is checked, so the step's result has to hold beyond
        // the first.
        s.Frame();
        // This is the middle of the screen, well inside the 200 x 200 square, so it shows either
        // the picture's colour or the bare background.
        EXPECT_EQ(s.Pixel(360, 640), step.centre);
    }
}

}  // namespace
}  // namespace rendertest
