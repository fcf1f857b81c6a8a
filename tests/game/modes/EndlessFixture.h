// The real endless game, headless: the game scene over a temporary store, with the input system fed
// by the scripted source, stepped in 1/60 s frames.
#pragma once

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
#include "game/playfield/Player.h"
#include "game/ui/UIControl.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

class EndlessFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The game on a screen of `width` x `height` pixels (a phone's 720 x 1280 by default).
    explicit EndlessFixture(int width = 720, int height = 1280) : mWidth(width), mHeight(height) { Start(); }
    ~EndlessFixture() { engine::ScriptedInput::Clear(); }

    // A new run of the game over the same store (what quitting and starting again does).
    void Restart() {
        scene.reset();
        store.Reopen();
        Start();
    }

    void Step(int frames) { scene->Step(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60))); }

    UIGame* game() const { return control->uiGame; }
    Board* board() const { return game()->mBoard; }
    Player* player() const { return game()->mPlayer; }
    bool LauncherIdle() const {
        return player()->mBalls.empty() && player()->mShootedBalls.empty() && !player()->mPause;
    }
    // Steps until the volley is back (at most `limit` seconds), then lets the board come down.
    bool WaitForIdle(float limit = 60) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (LauncherIdle()) {
                StepSeconds(1.6f);  // the last slide, the 0.5 s wait and the floor move
                return true;
            }
            Step(1);
        }
        return false;
    }
    float BoardY() const { return board()->transform()->anchoredPosition().y; }

    // Drags from the middle of the screen `pixels` along `degrees` and releases.
    void Drag(float degrees, float pixels = 160, int frames = 4) {
        const engine::Vector2 start{engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
        const float a = degrees * 3.14159265f / 180.f;
        engine::ScriptedInput::Press(start);
        engine::ScriptedInput::NextFrame();
        for (int i = 1; i <= frames; ++i) {
            engine::ScriptedInput::Move(start + engine::Vector2{std::cos(a), std::sin(a)} * (pixels * i / frames));
            engine::ScriptedInput::NextFrame();
        }
        engine::ScriptedInput::Release();
        engine::ScriptedInput::NextFrame();
        Step(frames + 3);
    }

    TempStore store;
    std::unique_ptr<engine::Scene> scene;
    UIControl* control = nullptr;

private:
    int mWidth, mHeight;

    void Start() {
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(mWidth, mHeight);
        scene = std::make_unique<engine::Scene>();
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        control = game_scene::Build(*scene);
        Step(1);
    }
};
