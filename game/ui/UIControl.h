// The root controller of the game scene: runs the start-up sequence that raises the loading
// percentage while it sets up the level data, the skins, the effect pools and the screens, then
// opens the home screen. For the rest of the run it keeps the state several screens and the play
// field share (game mode, ball speed, skin sprites), is the one place that opens the shared pop-ups
// (each at most once at a time), and spawns the play field's effects. Everything reaches it through
// `gUIControl`; the play field reaches it as its FieldHost.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "game/data/DataLevel.h"
#include "game/playfield/FieldHost.h"

namespace engine {
class CanvasScaler;
class ParticleSystem;
class Sprite;
namespace db {
class SqliteDatabase;
}
}  // namespace engine
class UIDailyChallenge;
class UIDailyChallengeLose;
class UIDailyChallengeWin;
class UIGameChallenge;
class UIDialog;
class UIGame;
class UIHome;
class UISkin;
class UITipSkinPayConfirm;
class UILoadingScene;
class UIOption;
class UIPause;
class UIOneMoreChance;
class UIContinue;
class UITipGetGift;
class UITipGuide;
class UITipPropsGuide;
class UITipNoStars;
class UITipPayConfirm;
class UITipVideoOpen;
class UITipVideoUnavailable;
class UITipRate;
class UIGameOneShot;
class UISelfAdBanner;
class UIOneShotWin;
class UITipOneShot;

class UIControl : public engine::Component, public FieldHost {
public:
    static inline UIControl* gUIControl = nullptr;

    engine::Transform* canvas = nullptr;                   // root canvas: every dialog and beam effect goes under it
    engine::db::SqliteDatabase* dbLevelManager = nullptr;  // the level database, handed to the level store
    // Matches width on portrait screens (width / height <= 0.5625) and height on wider ones.
    engine::CanvasScaler* canvasScaler = nullptr;
    UILoadingScene* uiLoadingScene = nullptr;
    int mBallSpeed = DEFAULT_BALL_SPEED;
    int mGameMode = 0;
    UISelfAdBanner* uiSelfAdBanner = nullptr;  // the self-promotion strips
    UIHome* uiHome = nullptr;
    UISkin* uiSkin = nullptr;
    UIGame* uiGame = nullptr;
    UIDailyChallenge* uiDailyChallenge = nullptr;
    UIGameChallenge* uiGameChallenge = nullptr;
    // The day the calendar chose to play, and its level.
    int mDailyChallengeCalendarPageIndex = 0;
    int mDailyChallengeMonth = 0;
    int mDailyChallengeDate = 0;
    int mDailyChallengeId = 0;
    DataLevel mChallengeLevel;
    UIGameOneShot* uiGameOneshot = nullptr;
    // The pop-ups this controller opened; each reads empty once its pop-up has closed.
    engine::Ref<UIOneShotWin> uiOneShotWin;
    engine::Ref<UITipOneShot> uiTipOneShot;
    engine::Ref<UIDailyChallengeWin> uiDailyChallengeWin;
    engine::Ref<UIDailyChallengeLose> uiDailyChallengeLose;
    std::vector<std::string> mOneShotLevelTypes;  // one line per one-shot level
    std::vector<std::string> mOneShotLevelValues;
    std::vector<std::string> mOneShotLevelConfigs;
    // The pop-ups this controller opened; each reads empty once its pop-up has closed.
    engine::Ref<UIOption> uiOption;
    engine::Ref<UIPause> uiPause;
    engine::Ref<UIOneMoreChance> uiOneMoreChance;
    engine::Ref<UIContinue> uiContinue;
    engine::Ref<UITipGetGift> uiGetGiftAds;
    engine::Ref<UITipGetGift> uiGetGiftDownloads;
    engine::Ref<UITipGuide> uiGuide;
    engine::Ref<UITipPropsGuide> uiPropsGuide;
    engine::Ref<UITipNoStars> uiNoStars;
    engine::Ref<UITipSkinPayConfirm> uiSkinPayConfirm;
    engine::Ref<UITipPayConfirm> uiPayConfirm;
    engine::Ref<UITipVideoOpen> uiVideoOpen;
    engine::Ref<UITipVideoUnavailable> uiVideoUnavailable;
    engine::Ref<UITipRate> uiRate;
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
    // Starts the start-up sequence.
    void Start() override;
    void OnDestroy() override;

    // The level loading of the start-up: the one-shot level text, then the level table.
    void InitLevelType_100();
    void InitLevelValue_100();
    void InitLevelConfig_100();
    void InitLevelData();
    // Called by the loading screen when its percentage reaches 100: shows home, applies the music.
    // Once home is up: the upgrade prompt and the consent dialog when they are due, then the banner.
    void LoadingComplete();

    void ControlGameMusic(bool isOn);
    void UpdateCionsState();
    UIDialog* DailyGameScreen() const;
    void ShowMore() {}
    // Slide the self-promotion strip at the top (isTop) or the bottom in or out.
    void ShowBanner(bool isTop);
    void HideBanner(bool isTop);
    void ShowGDPRDialog() {}

    void ShowOption();
    void ShowPause(int type);
    void ShowOneMoreChance();
    void ShowContinue();
    void ShowNoStars();
    void ShowGuide();
    void ShowPropsGuide(const std::string& type);
    void ShowSkinPayConfirm(int id, const std::pair<std::string, int>& price, Callback confirmCallback);
    void ShowPayConfirm(const std::string& desc, int price, Callback confirmCallback);
    void ShowVideoOpen();
    void ShowVideoUnavailable();
    void ShowVideoToPay(Callback videoFinishedCallback);
    void ShowRate();
    void ShowAdsGetGift();
    void ShowDownloadsGetGift();

    // What a mode's button does: the mode becomes the one played and its screen opens.
    void OpenGameMode(GameMode mode);
    // The screen "home" jumps go to.
    UIDialog* HomeScreen() const;
    // Opens the one-shot result, or the one-shot offer, unless it is already open.
    void ShowOneShotWin();
    void ShowTipOneShot();
    // The daily game's win pop-up, given the final score, and its lose pop-up.
    void ShowChallengeWin(int score);
    void ShowChallengeLose();

    void ShowBrickBreakEffect(engine::Vector3 position, engine::Color color);
    void ShowBrickBreakChallengeEffect(engine::Vector3 position, engine::Color color);
    void ShowAddBallBreakEffect(engine::Vector3 position) override;
    void ShowAddCoinBreakEffect(engine::Vector3 position) override;
    void ShowBomb(engine::Vector3 position) override;
    void ShowRowLaserEffect(engine::Vector3 position) override;
    void ShowColumnEffect(engine::Vector3 position) override;
    void ShowCrossLaserEffert(engine::Vector3 position) override;

private:
    engine::Routine StartUp();
    std::vector<engine::ParticleSystem*> mBurstParticles;  // room for recolouring a burst
    // Creates the pop-up of type T from its template under the canvas into ref, unless one is open;
    // returns the new pop-up, or null when one was already open (or the template is missing).
    template <class T>
    T* Open(engine::Ref<T>& ref);
    void ShowGetGift(engine::Ref<UITipGetGift>& ref);
};
