// The root controller of the game scene: the state several screens and the play field share (game
// mode, ball speed, skin sprites), the references to the screens, and the play field's effects
// (bursts from the pool, bomb and laser beams under the canvas). Everything reaches it through
// `gUIControl`; the play field reaches it as its FieldHost.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/playfield/FieldHost.h"

namespace engine {
class Sprite;
}
class UIGame;

class UIControl : public engine::Component, public FieldHost {
public:
    static inline UIControl* gUIControl = nullptr;

    engine::Transform* canvas = nullptr;  // root canvas: every dialog and beam effect goes under it
    int mBallSpeed = DEFAULT_BALL_SPEED;
    int mGameMode = 0;
    UIGame* uiGame = nullptr;
    std::vector<engine::Sprite*> mSkins;
    int mLoadingProgress = 0;

    engine::Transform* CanvasTransform() const { return canvas; }

    // The one place the game mode picks a screen (and with it the board and launcher); none for a
    // mode this build does not have yet.
    FieldScreen* ScreenOf(GameMode mode) const override;
    GameMode ActiveMode() const override { return static_cast<GameMode>(mGameMode); }
    BoardScreen* EndlessScreen() const override;
    int BallSpeed() const override { return mBallSpeed; }
    void SetBallSpeed(int speed) override { mBallSpeed = speed; }
    const std::vector<engine::Sprite*>& Skins() const override { return mSkins; }

    // Signs in as the play field's host.
    void Awake() override;
    // Loads the skins, fills the effect pools and opens the endless screen.
    void Start() override;
    void OnDestroy() override;
    // The ad configuration and analytics.
    void StartServices();

    void ShowBrickBreakEffect(engine::Vector3 position, engine::Color color);
    void ShowBrickBreakChallengeEffect(engine::Vector3 position, engine::Color color);
    void ShowAddBallBreakEffect(engine::Vector3 position) override;
    void ShowAddCoinBreakEffect(engine::Vector3 position) override;
    void ShowBomb(engine::Vector3 position) override;
    void ShowRowLaserEffect(engine::Vector3 position) override;
    void ShowColumnEffect(engine::Vector3 position) override;
    void ShowCrossLaserEffert(engine::Vector3 position) override;
};
