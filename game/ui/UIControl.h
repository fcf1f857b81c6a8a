// The root controller of the game scene: runs the start-up sequence that raises the loading
// percentage while it sets up the level data, the skins, the effect pools and the screens, then
// opens the home screen. For the rest of the run it keeps the state several screens and the play
// field share (game mode, ball speed, skin sprites), is the one place that opens the shared pop-ups
// (each at most once at a time), and spawns the play field's effects. Everything reaches it through
// `gUIControl`; the play field reaches it as its FieldHost. It reaches the game being played only
// as a GameScreen, and it alone chooses the mode (OpenGameMode).
#pragma once

#include <functional>
#include <optional>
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
#include "game/ui/UIDialog.h"

namespace engine {
class CanvasScaler;
class ParticleSystem;
class Sprite;
namespace db {
class SqliteDatabase;
}
}  // namespace engine
class GameScreen;
class UIDailyChallenge;
class UIGameChallenge;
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
class UITipLinkCopied;
class UIGDPRConfirmDialog;
class UIGameOneShot;
class UISelfAdBanner;

class UIControl : public engine::Component, public FieldHost {
public:
    static inline UIControl* gUIControl = nullptr;

    engine::Transform* canvas = nullptr;                   // root canvas: every dialog and beam effect goes under it
    engine::db::SqliteDatabase* dbLevelManager = nullptr;  // the level database, handed to the level store
    // Matches width on portrait screens (width / height <= 0.5625) and height on wider ones.
    engine::CanvasScaler* canvasScaler = nullptr;
    UILoadingScene* uiLoadingScene = nullptr;
    int mBallSpeed = DEFAULT_BALL_SPEED;
    UISelfAdBanner* uiSelfAdBanner = nullptr;  // the self-promotion strips
    UIHome* uiHome = nullptr;
    UISkin* uiSkin = nullptr;
    // The screens of the modes as the modes reach one another's. The scene builder sets them and
    // hands them in as ModeScreens, through which alone this controller and the interface reach them.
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
    engine::Ref<UITipLinkCopied> uiLinkCopied;
    engine::Ref<UIGDPRConfirmDialog> uiConsent;  // the consent question the ad layer's start-up opened
    std::vector<engine::Sprite*> mSkins;
    int mLoadingProgress = 0;
    // The mode the game opens in, as its button on home would open it (the command line's choice);
    // none: the game opens on home.
    std::optional<GameMode> mOpeningMode;

    // The game screen of each mode, and the calendar the daily game is chosen on.
    struct ModeScreens {
        GameScreen* endless = nullptr;
        GameScreen* daily = nullptr;
        GameScreen* oneShot = nullptr;
        UIDialog* calendar = nullptr;
    };
    // The scene builder hands the screens of the modes in.
    void SetModeScreens(const ModeScreens& screens);

    engine::Transform* CanvasTransform() const { return canvas; }

    // The game screen of a mode, and the screen the mode opens on (the game's own, or the daily
    // game's calendar); none for a mode whose screen is not there.
    GameScreen* GameScreenOf(GameMode mode) const { return ViewOf(mode).game; }
    UIDialog* EntryScreenOf(GameMode mode) const { return ViewOf(mode).entry; }
    // The game screen of the mode being played, or none.
    GameScreen* ActiveGame() const { return GameScreenOf(mGameMode); }
    FieldScreen* ScreenOf(GameMode mode) const override;
    GameMode ActiveMode() const override { return mGameMode; }
    BoardScreen* EndlessScreen() const override { return mEndlessBoardScreen; }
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
    // No more-games page in this game: nothing to open.
    void ShowMore() {}
    // Slide the self-promotion strip at the top (isTop) or the bottom in or out.
    void ShowBanner(bool isTop);
    void HideBanner(bool isTop);
    // The options pop-up never offers its privacy button, so this opens nothing; the consent
    // dialog comes from the ad layer's start-up (LoadingComplete).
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
    // The confirmation of a share that went through.
    void ShowLinkCopied();
    void ShowAdsGetGift();
    void ShowDownloadsGetGift();

    // What a mode's button does, the one place the mode is chosen: the mode becomes the one played
    // and its entry screen (EntryScreenOf) opens, shown, or through open when given (home opens it as
    // its son, a pop-up jumps to it). A mode without its screen is the one played all the same, with
    // nothing opened and a warning logged.
    void OpenGameMode(GameMode mode, const std::function<void(UIDialog& entry)>& open = {});
    // The screen "home" jumps go to.
    UIDialog* HomeScreen() const;

    // Creates the pop-up of type T from its template under the canvas into ref, unless one is open;
    // returns the new pop-up, or null when one was already open (or the template is missing). The
    // modes open their own pop-ups through it.
    template <class T>
    T* Open(engine::Ref<T>& ref) {
        if (ref) return nullptr;
        T* dialog = UIDialog::Create<T>(canvas, "");
        ref = dialog;
        return dialog;
    }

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
    void ShowGetGift(engine::Ref<UITipGetGift>& ref);

    struct ModeView {
        GameScreen* game = nullptr;
        UIDialog* entry = nullptr;
    };
    ModeView ViewOf(GameMode mode) const;

    GameMode mGameMode = GameMode::normal;  // written by OpenGameMode only
    ModeScreens mModeScreens;
    BoardScreen* mEndlessBoardScreen = nullptr;  // the endless game screen as its board sees it
};
