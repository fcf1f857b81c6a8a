// The cost of drawing the heaviest play frame on the software renderer at 720 x 1280 (what headless
// runs and the slowest machines use): 150 tinted 92-unit bricks, 50 of them numbered, three bricks
// hit per frame (new number, new colour), 60 balls and a burst of 200 particles. Goal: 8 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/playfield/NewBrick.h"

namespace {

using namespace engine;

struct Brick {
    SpriteRenderer* face;
    Text* number;  // null on the bricks without a number
    int rank;
};

void BM_RenderFrame(benchmark::State& state) {
    const std::vector<Color> palette = NewBrick::NormalPalette();
    Scene scene;
    auto* renderer = scene.AddSystem<Renderer>(scene, RendererOptions{true, 720, 1280, "bench"});
    scene.CreateGameObject("Camera")->AddComponent<Camera>();
    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    Transform* field = scene.CreateGameObject("Field", canvasObject->transform())->transform();

    // 150 bricks on a 10 x 15 grid that fills the screen, so every one is drawn.
    std::vector<Brick> bricks;
    Sprite* brickSprite = Sprite::Load("Textures/brick_square");
    for (int i = 0; i < 150; ++i) {
        GameObject* go = scene.CreateGameObject("Brick", field);
        go->transform()->SetLocalPosition(
            {-315.f + 70.f * static_cast<float>(i % 10), -595.f + 84.f * static_cast<float>(i / 10), 0});
        auto* face = go->AddComponent<SpriteRenderer>();
        face->sprite = brickSprite;
        face->SetSize({92, 92});
        Brick b{face, nullptr, 1 + i % 60};
        face->color = palette[b.rank % 8];
        if (i % 3 == 0) {
            GameObject* label = scene.CreateGameObject("Number", go->transform());
            b.number = label->AddComponent<Text>();
            label->transform()->SetSizeDelta({92, 92});
            b.number->fontSize = 40;
            b.number->bold = true;
            b.number->alignment = TextAnchor::MiddleCenter;
            b.number->text = std::to_string(b.rank);
        }
        bricks.push_back(b);
    }
    Sprite* ballSprite = Sprite::Load("Textures/Skin/skin_00");
    for (int i = 0; i < 60; ++i) {
        auto* ball = scene.CreateGameObject("Ball", field)->AddComponent<SpriteRenderer>();
        ball->sprite = ballSprite;
        ball->SetSize({28, 28});
        ball->transform()->SetLocalPosition(
            {-300.f + 10.f * static_cast<float>(i), -500.f + 15.f * static_cast<float>(i % 40), 0});
    }
    GameObject* burstObject = scene.CreateGameObject("Burst", field);
    scene.BeginBuild();
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->sprite = Sprite::Load("Textures/Effects/particle");
    burst->maxParticles = 200;
    burst->burstCount = 200;
    burst->startLifetimeMin = burst->startLifetimeMax = 0.6f;
    burst->startSizeMin = 10;
    burst->startSizeMax = 22;
    burst->gravityModifier = 1;
    burst->startColor = palette[7];
    scene.EndBuild();

    scene.Step(5, 1.f / 60.f);  // warm the caches
    int next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {  // three hits this frame
            Brick& b = bricks[static_cast<std::size_t>((next += 7) % 150)];
            b.rank = b.rank > 1 ? b.rank - 1 : 60;
            b.face->color = palette[b.rank % 8];
            if (b.number) b.number->text = std::to_string(b.rank);
        }
        if (burst->particleCount() == 0) burst->Emit(200);
        scene.Frame(1.f / 60.f);
    }
    state.counters["drawables"] = renderer->drawablesLastFrame();
    state.counters["bakes"] = static_cast<double>(renderer->context().bakeCount());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
