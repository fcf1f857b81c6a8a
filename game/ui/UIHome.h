// The home screen: the hub between games. It shows the endless checkpoint and whether today's
// challenge is open, and leads to the game modes, the skins shop, the options pop-up and the
// rewarded-video gift. The back key never closes it.
#pragma once

#include <string>

#include "game/ui/UIDialog.h"

namespace engine {
class Text;
}

class UIHome : public UIDialog {
public:
    engine::Text* mCheckpointText = nullptr;
    engine::GameObject* mDailyChallengeTip = nullptr;

    void BeforeShow() override;
    // The back key: the quit prompt belongs to the ad layer, so with nothing open over home it does nothing.
    void DoClose() override {}

    void ShowGame();
    // The daily button: the calendar opens in the daily mode.
    void ShowDailyChallenge();
    void ShowGameOneShot();
    // Opens the skins shop as this screen's son.
    void ShowSkin();
    void ShowOption();
    void WatchAds();

    // "Level   12   Checkpoint" from checkpoint 2 on; empty below.
    static std::string CheckpointText(int checkpoint);
};
