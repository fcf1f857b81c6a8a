// The root controller of the game scene: the state several screens and the play field share (game
// mode, ball speed, skin sprites), the references to the screens, and the play field's effects
// (bursts from the pool, bomb and laser beams under the canvas). Everything reaches it through
// `gUIControl`; the play field reaches it as its FieldHost.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Vector.h"
#include "game/playfield/FieldHost.h"

namespace engine {
class Sprite;
namespace db {
class SqliteDatabase;
}
}  // namespace engine
class UIDialog;
class UIGame;
class UIGameOneShot;
class UIOneShotWin;
class UITipOneShot;

class UIControl : public engine::Component, public FieldHost {
public:
    static inline UIControl* gUIControl = nullptr;

    engine::Transform* canvas = nullptr;                   // root canvas: every dialog and beam effect goes under it
    engine::db::SqliteDatabase* dbLevelManager = nullptr;  // the level database, handed to the level store
    int mBallSpeed = DEFAULT_BALL_SPEED;
    int mGameMode = 0;
    UIGame* uiGame = nullptr;
    UIGameOneShot* uiGameOneshot = nullptr;
    // The pop-ups this controller opened; each reads empty once its pop-up has closed.
    engine::Ref<UIOneShotWin> uiOneShotWin;
    engine::Ref<UITipOneShot> uiTipOneShot;
    std::vector<std::string> mOneShotLevelTypes;  // one line per one-shot level
    std::vector<std::string> mOneShotLevelValues;
    std::vector<std::string> mOneShotLevelConfigs;
    std::vector<engine::Sprite*> mSkins;
    int mLoadingProgress = 0;
    // The mode the game opens in, as its button on home would open it (the command line's choice).
    GameMode mOpeningMode = GameMode::normal;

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
    // Loads the skins and the one-shot levels, fills the effect pools and opens the opening mode.
    void Start() override;
    void OnDestroy() override;

    // The level loading of the start-up: the one-shot level text, then the level table.
    void InitLevelType_100();
    void InitLevelValue_100();
    void InitLevelConfig_100();
    void InitLevelData();

    // What a mode's button does: the mode becomes the one played and its screen opens.
    void OpenGameMode(GameMode mode);
    // The screen "home" jumps go to; none in a build without a home screen.
    UIDialog* HomeScreen() const { return nullptr; }
    // Opens the one-shot result, or the one-shot offer, unless it is already open.
    void ShowOneShotWin();
    void ShowTipOneShot();

    void ShowBrickBreakEffect(engine::Vector3 position, engine::Color color);
    void ShowBrickBreakChallengeEffect(engine::Vector3 position, engine::Color color);
    void ShowAddBallBreakEffect(engine::Vector3 position) override;
    void ShowAddCoinBreakEffect(engine::Vector3 position) override;
    void ShowBomb(engine::Vector3 position) override;
    void ShowRowLaserEffect(engine::Vector3 position) override;
    void ShowColumnEffect(engine::Vector3 position) override;
    void ShowCrossLaserEffert(engine::Vector3 position) override;

private:
    // Creates the pop-up of type T from its template under the canvas into ref, unless one is open;
    // returns the new pop-up, or null when one was already open (or the template is missing).
    template <class T>
    T* Open(engine::Ref<T>& ref);
};
