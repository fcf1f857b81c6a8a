// The root controller of the game scene: the state several screens and the play field share (game
// mode, ball speed, skin sprites), the references to the screens, and the play field's effects
// (bursts from the pool, bomb and laser beams under the canvas). Everything reaches it through
// `gUIControl`.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Sprite;
}
class UIGame;
class Board;
class Player;

class UIControl : public engine::Component {
public:
    static inline UIControl* gUIControl = nullptr;
    static constexpr int DEFAULT_BALL_SPEED = 8;
    static constexpr int MAX_BALL_SPEED = 15;

    engine::Transform* canvas = nullptr;  // root canvas: every dialog and beam effect goes under it
    int mBallSpeed = DEFAULT_BALL_SPEED;
    int mGameMode = 0;
    UIGame* uiGame = nullptr;
    std::vector<engine::Sprite*> mSkins;
    int mLoadingProgress = 0;

    engine::Transform* CanvasTransform() const { return canvas; }

    // The board and launcher of the active mode; none for a mode this build does not have yet.
    Board* ActiveBoard() const;
    Player* ActivePlayer() const;

    // Loads the skins, fills the effect pools and opens the endless screen.
    void Start() override;
    void OnDestroy() override;

    void ShowBrickBreakEffect(engine::Vector3 position, engine::Color color);
    void ShowBrickBreakChallengeEffect(engine::Vector3 position, engine::Color color);
    void ShowAddBallBreakEffect(engine::Vector3 position);
    void ShowAddCoinBreakEffect(engine::Vector3 position);
    void ShowBomb(engine::Vector3 position);
    void ShowRowLaserEffect(engine::Vector3 position);
    void ShowColumnEffect(engine::Vector3 position);
    void ShowCrossLaserEffert(engine::Vector3 position);
};
