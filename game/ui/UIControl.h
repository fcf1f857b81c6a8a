// The root controller of the game scene: the state several screens and the play field share (game
// mode, ball speed, skin sprites), the references to the screens, and the play field's effects
// (bursts from the pool, bomb and laser beams under the canvas). Everything reaches it through
// `gUIControl`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Sprite;
namespace db {
class SqliteDatabase;
}
}  // namespace engine
class UIGame;
class Board;
class Player;

class UIControl : public engine::Component {
public:
    static inline UIControl* gUIControl = nullptr;
    static constexpr int DEFAULT_BALL_SPEED = 8;
    static constexpr int MAX_BALL_SPEED = 15;

    engine::Transform* canvas = nullptr;                   // root canvas: every dialog and beam effect goes under it
    engine::db::SqliteDatabase* dbLevelManager = nullptr;  // the level database, handed to the level store
    int mBallSpeed = DEFAULT_BALL_SPEED;
    int mGameMode = 0;
    UIGame* uiGame = nullptr;
    std::vector<std::string> mOneShotLevelTypes;  // one line per one-shot level
    std::vector<std::string> mOneShotLevelValues;
    std::vector<std::string> mOneShotLevelConfigs;
    std::vector<engine::Sprite*> mSkins;
    int mLoadingProgress = 0;

    engine::Transform* CanvasTransform() const { return canvas; }

    // The board and launcher of the active mode; none for a mode this build does not have yet.
    Board* ActiveBoard() const;
    Player* ActivePlayer() const;

    // Loads the skins, fills the effect pools and opens the endless screen.
    void Start() override;
    void OnDestroy() override;

    // The level loading of the start-up: the one-shot level text, then the level table.
    void InitLevelType_100();
    void InitLevelValue_100();
    void InitLevelConfig_100();
    void InitLevelData();

    void ShowBrickBreakEffect(engine::Vector3 position, engine::Color color);
    void ShowBrickBreakChallengeEffect(engine::Vector3 position, engine::Color color);
    void ShowAddBallBreakEffect(engine::Vector3 position);
    void ShowAddCoinBreakEffect(engine::Vector3 position);
    void ShowBomb(engine::Vector3 position);
    void ShowRowLaserEffect(engine::Vector3 position);
    void ShowColumnEffect(engine::Vector3 position);
    void ShowCrossLaserEffert(engine::Vector3 position);
};
