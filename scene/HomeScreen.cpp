/*
 * Assembles the home screen's object tree under the canvas and hands the parts that change at run
 * time to the UIHome component on its root. That component is added before the buttons because
 * their click handlers capture its pointer and forward to its methods.
 */
#include "scene/HomeScreen.h"

#include "engine/ui/Button.h"
#include "game/ui/UIHome.h"
#include "scene/GiftIconWidget.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace home_screen {

UIHome* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UIHome", canvas);
    AddImage(MakeFill("Background", screen->transform()), "Textures/UI/background")->raycastTarget = false;
    UIHome* home = screen->AddComponent<UIHome>();

    // The background stays outside Content, so the fade is put on the title, texts and buttons
    // without it.
    GameObject* content = MakeFill("Content", screen->transform());
    home->anims = {AddScreenFade(content)};
    Transform* c = content->transform();
    Title(c, "BRICKFALL", {0, 400}, 96, colors::kGold);
    home->mCoinText = CoinCounter(c, {-230, 560}, 0);
    home->mBestScoreText = TextAt(c, "BestScore", "", {600, 50}, {0, 300}, 34, colors::kTextSoft, false);
    home->mCheckpointText = TextAt(c, "CheckpointText", "", {600, 50}, {0, 250}, 32, colors::kTextMuted);

    // The mode buttons are 120 high and stand 150 apart (120, -30, -180), leaving 30 between
    // neighbours.
    const Vector2 size{480, 120};
    TextButton(c, "ShowGame", "Endless", ButtonColor::Green, size, {0, 120}, [home] { home->ShowGame(); });
    engine::Button* daily = TextButton(c, "ShowDailyChallenge", "Daily Challenge", ButtonColor::Blue, size, {0, -30},
                                       [home] { home->ShowDailyChallenge(); });
    TextButton(c, "ShowGameOneShot", "One Shot", ButtonColor::Purple, size, {0, -180},
               [home] { home->ShowGameOneShot(); });
    // Badge hands back the label, so the step up to its parent reaches the whole badge; switching
    // the label alone would leave that parent showing.
    home->mDailyChallengeTip = Badge(daily->transform(), "!", {225, 45}, 52)->transform()->parent()->gameObject();
    home->mDailyChallengeTip->SetActive(false);

    IconButton(c, "ShowSkin", "Textures/Icons/icon_shop", ButtonColor::Gold, 128, {-180, -400},
               [home] { home->ShowSkin(); });
    IconButton(c, "ShowOption", "Textures/Icons/icon_settings", ButtonColor::Blue, 128, {0, -400},
               [home] { home->ShowOption(); });
    IconButton(c, "WatchAds", "Textures/Icons/icon_gift", ButtonColor::Red, 128, {180, -400},
               [home] { home->WatchAds(); });
    home->uiGiftIcon = gift_icon::Build(c, {260, 560});
    return home;
}

}  // namespace home_screen
