// The skins shop: a full screen with the coin balance and the thirty skins in a vertical grid that
// scrolls. Each show reads the stored skin states, marks the skin in use and scrolls to its row;
// leaving the shop shows home again at once.
#pragma once

#include <vector>

#include "game/ui/UIDialog.h"

namespace engine {
class Text;
}
class UIScrollRectController;
class UISkinItem;

class UISkin : public UIDialog {
public:
    static constexpr int kItemsPerRow = 3;

    engine::Text* mCoin = nullptr;
    UIScrollRectController* mScrollController = nullptr;
    std::vector<int> mAllThemes;
    std::vector<UISkinItem*> mSkinItemList;
    int mCurrentThemeIndex = 0;
    UISkinItem* mSelectedItem = nullptr;

    void OnEnable() override;
    void InitWidgets() override;
    void BeforeShow() override;
    void AfterShow() override {}
    void DoAfterClose() override;
    void UpdateSelectedItem(UISkinItem* item);
    void UpdateCoinsNum();
    void AddStars() {}

private:
    bool mPagesSet = false;
};
