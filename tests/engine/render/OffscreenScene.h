// A scene for drawing tests: an offscreen software renderer, a camera and a scaled UI canvas, with
// helpers to read back pixels of the last frame (top-left origin, as the surface stores them).
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace rendertest {

// Channels are plain ints from 0 to 255, so tests can subtract and compare them without wrapping.
// The defaulted equality lets EXPECT_EQ compare whole pixels.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest prints a failed comparison through this operator.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

class OffscreenScene {
public:
    // At the default 720 x 1280 and with the default camera, a world unit is 100 pixels. Tests
    // expect the background colour set here, (10, 20, 30), wherever nothing is drawn.
    explicit OffscreenScene(int width = 720, int height = 1280) {
        renderer = scene.AddSystem<engine::Renderer>(scene, engine::RendererOptions{true, width, height, "test"});
        events = scene.AddSystem<engine::EventSystem>(scene);
        camera = scene.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::FromRGBA(10, 20, 30);
        engine::GameObject* canvasObject = scene.CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    }

    void Frame() { scene.Frame(1.f / 60.f); }

    // Pitch counts bytes, so the row is found through a byte pointer before x indexes whole 32-bit
    // pixels. Alpha is in the top byte: 0xFF0A141E reads as (10, 20, 30, 255). x and y must lie
    // inside the surface, as nothing checks them.
    Rgba Pixel(int x, int y) const {
        SDL_Surface* s = renderer->offscreenSurface();
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 255u), static_cast<int>((p >> 8) & 255u), static_cast<int>(p & 255u),
                static_cast<int>(p >> 24)};
    }

    engine::Transform* canvasRoot() const { return canvas->transform(); }

    // Declared first, since the constructor body fills the pointers below from it.
    engine::Scene scene;
    engine::Renderer* renderer = nullptr;
    engine::EventSystem* events = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

}  // namespace rendertest
