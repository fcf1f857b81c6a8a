// The real game, headless: the game scene over a temporary store, with the input system fed by the
// scripted source, stepped in 1/60 s frames. By default it goes through the start-up to the home
// screen and on into the endless game, as a player would, with the first game's guide put away.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/DataUserSave.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
#include "game/playfield/Player.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UITipGuide.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

// The endless record as the store holds it now.
inline DataUserSave StoredUser() {
    DataUserSave user;
    EXPECT_TRUE(engine::JsonRecord::FromText(engine::PlayerPrefs::GetString("DataUserSave"), user));
    return user;
}

class EndlessFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The game on a screen of `width` x `height` pixels (a phone's 720 x 1280 by default).
    explicit EndlessFixture(int width = 720, int height = 1280) : mWidth(width), mHeight(height) { Start(); }
    // The game left on the home screen after the start-up.
    struct StayHome {};
    explicit EndlessFixture(StayHome) : mEnterGame(false) { Start(); }
    ~EndlessFixture() { engine::ScriptedInput::Clear(); }

    // A new run of the game over the same store (what quitting and starting again does).
    void Restart() {
        scene.reset();
        store.Reopen();
        Start();
    }

    void Step(int frames) { scene->Step(frames, kFrame); }
    // Steps until done() holds, at most `limit` frames; false when it never did.
    template <class Fn>
    bool StepUntil(Fn done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    bool EntersGame() const { return mEnterGame; }
    bool HomeShown() const { return control->uiHome->IsShow() && !control->uiLoadingScene->gameObject()->activeSelf(); }
    // From the home screen into the endless game; the first game's guide is closed.
    void EnterEndless() {
        control->uiHome->ShowGame();
        StepUntil([&] { return game()->IsShow(); });
        if (UIFloatDialog* guide = control->uiGuide.Get()) {
            guide->Close(false);
            Step(1);
        }
    }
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
    // Presses the button at path under a dialog as a player's tap would (its click sound included).
    void Click(const engine::Component* dialog, std::string_view path) {
        engine::Transform* at = dialog->transform()->Find(path);
        ASSERT_NE(at, nullptr) << path;
        auto* button = at->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnPointerClick(engine::PointerEventData{});
    }
    void BackKey() {
        engine::ScriptedInput::BackKey();
        Step(2);
    }
    float BoardY() const { return board()->transform()->anchoredPosition().y; }

    // Drags from the middle of the screen `pixels` along `degrees` and releases.
    void Drag(float degrees, float pixels = 160, int frames = 4) {
        engine::ScriptedInput::Drag({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f}, degrees, pixels,
                                    frames);
        Step(frames + 3);
    }

    TempStore store;
    std::unique_ptr<engine::Scene> scene;
    UIControl* control = nullptr;

private:
    int mWidth = 720, mHeight = 1280;

    void Start() {
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(mWidth, mHeight);
        scene = std::make_unique<engine::Scene>();
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        scene->AddSystem<engine::EventSystem>(*scene);  // taps reach the buttons, as in the program
        control = game_scene::Build(*scene);
        Step(1);
        if (!mEnterGame) return;
        StepUntil([&] { return HomeShown(); });
        EnterEndless();
    }
    bool mEnterGame = true;
};
