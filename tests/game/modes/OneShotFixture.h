// The real one-shot mode, headless: the game scene over a temporary store, opened in the one-shot
// mode as its button on home opens it, stepped in 1/60 s frames; a test may lay out a level of its own
// (its type, value and configuration lines) in place of the shipped one.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/data/DataOneShot.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/ui/UIControl.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

class OneShotFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    OneShotFixture() {
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(720, 1280);
        scene = std::make_unique<engine::Scene>();
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        control = game_scene::Build(*scene);
        // Through the start-up and home, as the one-shot button opens the mode.
        control->mOpeningMode = GameMode::rotate;
        for (int i = 0;
             i < 600 && (!control->uiGameOneshot->IsShow() || control->uiLoadingScene->gameObject()->activeSelf()); ++i)
            Step(1);
        Step(1);
    }
    ~OneShotFixture() { engine::ScriptedInput::Clear(); }

    void Step(int frames) { scene->Step(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60))); }

    UIGameOneShot* game() const { return control->uiGameOneshot; }
    BoardOneShot* board() const { return game()->mBoard; }
    PlayerOneShot* player() const { return game()->mPlayer; }
    UIOneShotWin* result() const { return game()->uiOneShotWin.Get(); }
    DataOneShot* progress() const { return DataOneShot::Instance(); }

    // Puts a level of the test's own in place of the current one and starts it again.
    void PlayLevel(const std::string& types, const std::string& values, const std::string& config) {
        const int index = progress()->GetCurrentLevelIndex();
        control->mOneShotLevelTypes[index] = types;
        control->mOneShotLevelValues[index] = values;
        control->mOneShotLevelConfigs[index] = config;
        game()->GameRetry();
    }

    // Steps until the result pop-up has rolled its bar (at most `limit` seconds).
    bool WaitForResult(float limit = 120) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (result() && result()->mDialogButtonClickReady) return true;
            Step(1);
        }
        return false;
    }

    // Drags from the middle of the screen `pixels` along `degrees` and releases.
    void Drag(float degrees, float pixels = 160, int frames = 4) {
        engine::ScriptedInput::Drag({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f}, degrees, pixels,
                                    frames);
        Step(frames + 3);
    }

    TempStore store;
    std::unique_ptr<engine::Scene> scene;
    UIControl* control = nullptr;
};
