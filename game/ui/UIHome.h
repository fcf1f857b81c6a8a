// The home screen: the hub between games. It shows the coins, the endless best score and checkpoint
// and whether today's challenge is open, and leads to the game modes, the skins shop, the options
// pop-up and the rewarded-video gift. The back key never closes it.
#pragma once

#include <string>

#include "common/Define.h"
#include "game/ui/UIDialog.h"

namespace engine {
class Text;
}
class UIGiftIcon;

class UIHome : public UIDialog {
public:
    engine::Text* mCheckpointText = nullptr;
    engine::Text* mCoinText = nullptr;       // may be absent
    engine::Text* mBestScoreText = nullptr;  // may be absent
    engine::GameObject* mDailyChallengeTip = nullptr;
    UIGiftIcon* uiGiftIcon = nullptr;  // may be absent

    void BeforeShow() override;
    // Shows the coin balance anew (after every coin change).
    void UpdateCoins();
    // The back key: with nothing open over home, the ad layer's quit prompt; home itself never closes.
    void DoClose() override;

    void ShowGame();
    // The daily button: the calendar opens in the daily mode.
    void ShowDailyChallenge();
    void ShowGameOneShot();
    // What a mode's button does: home closes into the mode's screen.
    void OpenGameMode(GameMode mode);
    // Opens the skins shop as this screen's son.
    void ShowSkin();
    void ShowOption();
    void WatchAds();

    // "Level   12   Checkpoint" from checkpoint 2 on; empty below (the endless game's start banner
    // says the same).
    static std::string CheckpointText(int checkpoint);
};
