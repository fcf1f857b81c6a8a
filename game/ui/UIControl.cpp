/*
 * Takes the game from launch to the home screen in a coroutine spread over frames, then serves
 * requests to open pop-ups, switch game mode and spawn effects. Start-up raises a progress number;
 * the loading screen follows it and calls back into LoadingComplete, which shows home and ties the
 * ad prompts and banner to its first appearance. Pop-ups go through one helper that gives a new
 * dialog or null, so asking for one that is already open opens no second copy. The current game
 * mode is shared state: it decides which game the pause, continue and second-chance pop-ups
 * receive.
 */
#include "game/ui/UIControl.h"

#include <string>

#include "ads/AdLogicManager.h"
#include "ads/AdSdk.h"
#include "common/Define.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/RemoteSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataSetting.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/playfield/BoardScreen.h"
#include "game/playfield/UIEFBomb.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"
#include "game/playfield/WidgetPool.h"
#include "game/sound/Speaker.h"
#include "game/ui/GameScreen.h"
#include "game/ui/ShellStartUpDialogs.h"
#include "game/ui/UIContinue.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UIOption.h"
#include "game/ui/UIPause.h"
#include "game/ui/UISelfAdBanner.h"
#include "game/ui/UISkin.h"
#include "game/ui/UITipGetGift.h"
#include "game/ui/UITipGuide.h"
#include "game/ui/UITipLinkCopied.h"
#include "game/ui/UITipNoStars.h"
#include "game/ui/UITipPayConfirm.h"
#include "game/ui/UITipPropsGuide.h"
#include "game/ui/UITipRate.h"
#include "game/ui/UITipSkinPayConfirm.h"
#include "game/ui/UITipVideoOpen.h"
#include "game/ui/UITipVideoUnavailable.h"
#include "services/AnalyticsManager.h"

using engine::Color;
using engine::Vector3;

namespace {

// A null burst is skipped here and in RecolourBurst, so the effect methods pass on the pool's
// result without checking it.
void PlaceBurst(engine::GameObject* burst, Vector3 position) {
    if (burst) burst->transform()->SetPosition(position);
}

// A woken burst fires at its first step, so colouring it now is enough. The list of its particle
// systems is kept in `room`, so a break in play allocates nothing.
void RecolourBurst(engine::GameObject* burst, Color color, std::vector<engine::ParticleSystem*>& room) {
    if (!burst) return;
    burst->GetComponentsInChildren(room);
    for (engine::ParticleSystem* ps : room) ps->startColor = color;
}

}  // namespace

// Awake comes before Start, so the ad layer already has its set of dialogs when StartUp calls Init
// on it.
void UIControl::Awake() {
    SignIn(this);
    AdLogicManager::Instance()->dialogs = &ShellStartUpDialogs::Get();
}

// The routine runs up to its first wait inside this call, so gUIControl, the frame rate and the
// ball speed are set before Start returns.
void UIControl::Start() { StartCoroutine(StartUp()); }

// One step per frame; the loading screen climbs towards the progress each step leaves.
engine::Routine UIControl::StartUp() {
    engine::Application::targetFrameRate = 60;
    gUIControl = this;
    mBallSpeed = DEFAULT_BALL_SPEED;
    mLoadingProgress = 0;
    co_await engine::NextFrame{};

    // The services start on their own sequence: configuration, classification, analytics, and the
    // ad facade once the classification allows ads.
    AdLogicManager::Instance()->Init(canvas);
    AdSdk::Instance()->HideBanner();
    if (uiLoadingScene) {
        uiLoadingScene->Loading();
        // The loading screen may outlive this controller, so its callback holds a Ref and does
        // nothing once the controller is gone.
        engine::Ref<UIControl> self(this);
        uiLoadingScene->mLoadingCompleteCallback = [self] {
            if (UIControl* control = self.Get()) control->LoadingComplete();
        };
    }
    mLoadingProgress = 10;
    co_await engine::NextFrame{};

    if (mModeScreens.oneShot) mModeScreens.oneShot->InitWidgets();
    InitLevelType_100();
    mLoadingProgress = 15;
    co_await engine::NextFrame{};

    InitLevelValue_100();
    InitLevelConfig_100();
    mLoadingProgress = 20;
    co_await engine::NextFrame{};

    InitLevelData();
    // Skins() hands this vector out by reference; until this step it is empty.
    mSkins = engine::Sprite::LoadAll("Textures/Skin");
    WidgetPool::Instance()->Init();
    mLoadingProgress = 30;
    co_await engine::NextFrame{};

    if (uiSelfAdBanner) uiSelfAdBanner->InitWidgets();
    if (uiHome) uiHome->InitWidgets();
    mLoadingProgress = 40;
    co_await engine::NextFrame{};

    if (uiSkin) uiSkin->InitWidgets();
    mLoadingProgress = 50;
    co_await engine::NextFrame{};

    if (mModeScreens.calendar) mModeScreens.calendar->InitWidgets();
    mLoadingProgress = 60;
    co_await engine::NextFrame{};

    if (mModeScreens.endless) mModeScreens.endless->InitWidgets();
    mLoadingProgress = 70;
    co_await engine::NextFrame{};

    if (mModeScreens.daily) mModeScreens.daily->InitWidgets();
    mLoadingProgress = 80;
    co_await engine::NextFrame{};

    // A frame of its own for the loading screen to catch up.
    mLoadingProgress = 90;
    co_await engine::NextFrame{};
    // Home opens on this run's configuration: the remote settings' first reply, or what they hold
    // once the start-up wait is over.
    while (!engine::RemoteSettings::Of(*scene()).Settled()) co_await engine::NextFrame{};

    // Bound to this controller: the listeners go with it.
    const engine::Component* owner = this;
    engine::Messenger::AddListener(
        AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [this] { ShowAdsGetGift(); }, owner);
    engine::Messenger::AddListener(
        AdSdk::MESSAGE_REWARDED_DOWNLOAD_COMPLETE, [this] { ShowDownloadsGetGift(); }, owner);
    // Only this step lets the loading screen finish, so home cannot open before the remote
    // settings have settled and both reward listeners are in place.
    mLoadingProgress = 100;
    co_await engine::NextFrame{};

    DataStatistics::Instance()->OpenApp();
}

UIDialog* UIControl::HomeScreen() const { return uiHome; }

void UIControl::ShowBanner(bool isTop) {
    if (uiSelfAdBanner) uiSelfAdBanner->ShowBanner(isTop);
}

void UIControl::HideBanner(bool isTop) {
    if (uiSelfAdBanner) uiSelfAdBanner->HideBanner(isTop);
}

void UIControl::SetModeScreens(const ModeScreens& screens) {
    mModeScreens = screens;
    // Once, here: the endless board reports to its screen through the host on every row.
    FieldScreen* endless = screens.endless ? screens.endless->Field() : nullptr;
    // The result is null when the endless screen is missing, when it has no field, or when its
    // field is not a BoardScreen.
    mEndlessBoardScreen = dynamic_cast<BoardScreen*>(endless);
}

void UIControl::OpenGameMode(GameMode mode, const std::function<void(UIDialog& entry)>& open) {
    // The mode is the one played even without its screen, so the play field reports the missing
    // screen whenever it asks for it.
    mGameMode = mode;
    // For the daily mode this is the calendar, while ActiveGame already gives the daily game
    // screen, even though the player is still picking a day.
    UIDialog* entry = EntryScreenOf(mode);
    if (!entry) {
        engine::Debug::LogWarning("no screen to open for game mode " + std::to_string(static_cast<int>(mode)));
        return;
    }
    if (open) {
        open(*entry);
    } else {
        entry->Show(true);
    }
}

void UIControl::OnDestroy() {
    // Cleared only while it still points here, so destroying an old controller after a new one has
    // started leaves the new one reachable.
    if (gUIControl == this) gUIControl = nullptr;
    SignOut(this);
}

void UIControl::InitLevelType_100() {
    // Each of these three loaders replaces its whole list, so calling one again reloads the lines
    // instead of appending them.
    mOneShotLevelTypes = DataCsvReader::Instance()->ReadResourceLevelToString("LevelType_100");
}

void UIControl::InitLevelValue_100() {
    mOneShotLevelValues = DataCsvReader::Instance()->ReadResourceLevelToString("LevelValue_100");
}

void UIControl::InitLevelConfig_100() {
    mOneShotLevelConfigs = DataCsvReader::Instance()->ReadResourceLevelToString("LevelConfig_100");
}

void UIControl::InitLevelData() { DataLevelManager::Instance()->Init(dbLevelManager); }

void UIControl::LoadingComplete() {
    if (uiHome) {
        // The callback is set before Show, which starts the sequence that runs it. It is cleared
        // as it fires, so a later return to home repeats neither the prompts nor the banner call.
        // Without a home screen none of them runs.
        engine::Ref<UIControl> self(this);
        uiHome->afterShowCallback = [self] {
            UIControl* control = self.Get();
            if (!control) return;
            AdLogicManager::Instance()->ShowUpgradeDialog(control->canvas);
            // The consent pop-up comes here for an install that gets ads and has not answered it, or
            // as soon as the classification's answer is in when it is still on its way.
            AdLogicManager::Instance()->ShowGDPRDialog(control->canvas);
            AdSdk::Instance()->ShowBanner();
        };
        uiHome->Show(true);
    }
    // A mode asked for on the command line opens from home as its button would.
    if (mOpeningMode && uiHome) {
        uiHome->OpenGameMode(*mOpeningMode);
    } else if (mOpeningMode) {
        OpenGameMode(*mOpeningMode);
    }
    ControlGameMusic(DataSetting::Instance()->GetGameMusic());
}

// The one place the game mode picks its screens (and with the game screen its board and launcher).
UIControl::ModeView UIControl::ViewOf(GameMode mode) const {
    // Each pair is the game screen, then the entry screen. Normal and rotate name one screen twice
    // because they open on the game itself; a value outside the enumeration ends in two nulls.
    switch (mode) {
        case GameMode::normal:
            return {mModeScreens.endless, mModeScreens.endless};
        case GameMode::rotate:
            return {mModeScreens.oneShot, mModeScreens.oneShot};
        case GameMode::daily:
            // The daily game is chosen on its calendar first.
            return {mModeScreens.daily, mModeScreens.calendar};
    }
    return {};
}

FieldScreen* UIControl::ScreenOf(GameMode mode) const {
    GameScreen* game = GameScreenOf(mode);
    return game ? game->Field() : nullptr;
}

UIDialog* UIControl::DailyGameScreen() const { return mModeScreens.daily; }

void UIControl::ControlGameMusic(bool isOn) { Speaker::Instance()->SetGameMusic(isOn); }

// Every mode's screens show the balance, the skins shop too.
void UIControl::UpdateCionsState() {
    for (GameScreen* game : {mModeScreens.endless, mModeScreens.daily, mModeScreens.oneShot}) {
        if (game) game->RefreshCoins();
    }
    if (uiSkin) uiSkin->UpdateCoinsNum();
    if (uiHome) uiHome->UpdateCoins();
}

// --- Pop-ups -------------------------------------------------------------------------------------

void UIControl::ShowOption() {
    // Open gives null while the options are up, so a second press neither stacks another copy nor
    // shows the first one again.
    if (UIOption* dialog = Open(uiOption)) dialog->Show(true);
}

void UIControl::ShowPause(int type) {
    if (UIPause* dialog = Open(uiPause)) {
        // Game and type go in before Show, so the dialog has them when its opening begins.
        // ActiveGame is null for a mode without its screen, so the dialog's game can be null.
        dialog->game = ActiveGame();
        dialog->SetType(type);
        dialog->Show(true);
    }
}

void UIControl::ShowOneMoreChance() {
    if (UIOneMoreChance* dialog = Open(uiOneMoreChance)) {
        dialog->game = ActiveGame();
        dialog->Show(true);
    }
}

void UIControl::ShowContinue() {
    if (UIContinue* dialog = Open(uiContinue)) {
        dialog->game = ActiveGame();
        dialog->Show(true);
    }
}

void UIControl::ShowNoStars() {
    if (UITipNoStars* dialog = Open(uiNoStars)) dialog->Show(true);
}

void UIControl::ShowGuide() {
    if (UITipGuide* dialog = Open(uiGuide)) dialog->Show(true);
}

void UIControl::ShowPropsGuide(const std::string& type) {
    if (UITipPropsGuide* dialog = Open(uiPropsGuide)) {
        // The type goes in after Show here, while the pause and payment pop-ups get their data
        // first.
        dialog->Show(true);
        dialog->Init(type);
    }
}

void UIControl::ShowSkinPayConfirm(int id, const std::pair<std::string, int>& price, Callback confirmCallback) {
    if (UITipSkinPayConfirm* dialog = Open(uiSkinPayConfirm)) {
        // The callback moves into the new dialog. If one is already open, the new callback is
        // dropped together with its id and price.
        dialog->SetData(id, price, std::move(confirmCallback));
        dialog->Show(true);
    }
}

void UIControl::ShowPayConfirm(const std::string& desc, int price, Callback confirmCallback) {
    if (UITipPayConfirm* dialog = Open(uiPayConfirm)) {
        dialog->SetData(desc, price, std::move(confirmCallback));
        dialog->Show(true);
    }
}

void UIControl::ShowVideoOpen() {
    UITipVideoOpen* dialog = Open(uiVideoOpen);
    if (!dialog) return;
    dialog->Show(true);
    // No callback goes with this request: ShowAdsGetGift, which StartUp binds to the message of a
    // completed video, closes the pop-up.
    AdSdk::Instance()->ShowRewardedVideo(nullptr);
    AnalyticsManager::Instance()->OnEvent("UmengClickToWatchVideo", "True");
}

void UIControl::ShowVideoUnavailable() {
    UITipVideoUnavailable* dialog = Open(uiVideoUnavailable);
    if (!dialog) return;
    dialog->Show(true);
    AnalyticsManager::Instance()->OnEvent("UmengClickToWatchVideo", "False");
}

void UIControl::ShowVideoToPay(Callback videoFinishedCallback) {
    // Shares uiVideoOpen with ShowVideoOpen. While that pop-up is up, this request ends here, with
    // no video asked for and the callback not kept.
    UITipVideoOpen* dialog = Open(uiVideoOpen);
    if (!dialog) return;
    dialog->Show(true);
    engine::Ref<UIControl> self(this);
    AdSdk::Instance()->ShowRewardedVideo([self, paid = std::move(videoFinishedCallback)] {
        // The pop-up closes first, so whatever paid opens starts without it. Only the closing
        // depends on the controller: paid runs even after the controller is destroyed, so it has
        // to guard its own captures.
        if (UIControl* control = self.Get()) {
            if (UITipVideoOpen* open = control->uiVideoOpen.Get()) open->Close(false);
        }
        if (paid) paid();
    });
    AnalyticsManager::Instance()->OnEvent("UmengClickToWatchVideo", "True");
}

void UIControl::ShowRate() {
    if (UITipRate* dialog = Open(uiRate)) dialog->Show(true);
}

void UIControl::ShowLinkCopied() {
    if (UITipLinkCopied* dialog = Open(uiLinkCopied)) dialog->Show(true);
}

void UIControl::ShowAdsGetGift() {
    if (UITipVideoOpen* open = uiVideoOpen.Get()) open->Close(false);
    ShowGetGift(uiGetGiftAds);
}

void UIControl::ShowDownloadsGetGift() { ShowGetGift(uiGetGiftDownloads); }

void UIControl::ShowGetGift(engine::Ref<UITipGetGift>& ref) {
    // Tested before the sound, so while this gift pop-up is open another reward message brings
    // neither sound nor coins. Video and download gifts have separate references, so one of each
    // can be open together.
    if (ref) return;
    Speaker::Instance()->PlayNewCheckPoint();
    UITipGetGift* dialog = Open(ref);
    if (!dialog) return;
    dialog->SetGiftText(10);
    dialog->Show(true);
    // Reached only when the pop-up was created. This 10 and the one in the gift text are separate
    // literals and have to change together.
    DataUser::Instance()->AddCoins(10);
}

// --- Effects -------------------------------------------------------------------------------------

void UIControl::ShowBrickBreakEffect(Vector3 position, Color color) {
    engine::GameObject* burst = WidgetPool::Instance()->PopBrickBreakEffect();
    PlaceBurst(burst, position);
    RecolourBurst(burst, color, mBurstParticles);
}

void UIControl::ShowBrickBreakChallengeEffect(Vector3 position, Color color) {
    engine::GameObject* burst = WidgetPool::Instance()->PopBrickBreakChallengeEffect();
    PlaceBurst(burst, position);
    RecolourBurst(burst, color, mBurstParticles);
}

void UIControl::ShowAddBallBreakEffect(Vector3 position) {
    // Added-ball and coin bursts are not recoloured; they keep the start colour they have.
    PlaceBurst(WidgetPool::Instance()->PopAddBallBreakEffect(), position);
}

void UIControl::ShowAddCoinBreakEffect(Vector3 position) {
    PlaceBurst(WidgetPool::Instance()->PopAddCoinBreakEffect(), position);
}

void UIControl::ShowBomb(Vector3 position) {
    // The bomb and the laser beams go under the canvas through their own Creat; when it returns
    // null, no effect is shown.
    if (UIEFBomb* bomb = UIEFBomb::Creat(canvas)) bomb->ShowBombAnimtion(position);
}

void UIControl::ShowRowLaserEffect(Vector3 position) {
    if (UIEFRowLaser* beam = UIEFRowLaser::Creat(canvas)) beam->ShowRowLaserAnimtion(position);
}

void UIControl::ShowColumnEffect(Vector3 position) {
    if (UIEFColumnLaser* beam = UIEFColumnLaser::Creat(canvas)) beam->ShowColumnLaserAnimtion(position);
}

void UIControl::ShowCrossLaserEffert(Vector3 position) {
    ShowRowLaserEffect(position);
    ShowColumnEffect(position);
}
