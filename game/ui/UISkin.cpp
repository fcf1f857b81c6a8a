/*
 * Fills page 0 of the scroll list with one item per stored theme and keeps the marked item in step
 * with the player's choice. InitWidgets builds the items once; each BeforeShow then copies the
 * stored states into them and finds the one in state 2. Items call back through UpdateSelectedItem
 * when a skin is chosen.
 */
#include "game/ui/UISkin.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/data/DataTheme.h"
#include "game/data/DataUser.h"
#include "game/ui/UIScrollRectController.h"
#include "game/ui/UISkinItem.h"

void UISkin::OnEnable() {
    if (mPagesSet || !mScrollController) return;
    mPagesSet = true;
    mScrollController->SetMaxPageNum(1);
}

void UISkin::InitWidgets() {
    gameObject()->SetActive(true);
    const std::vector<int>& themes = DataTheme::Instance()->GetDataThemes();
    engine::Transform* page =
        mScrollController && !mScrollController->GetPages().empty() ? mScrollController->GetPages()[0] : nullptr;
    mSkinItemList.clear();
    for (std::size_t i = 0; i < themes.size() && page; ++i) {
        UISkinItem* item = UISkinItem::Create(page);
        // Stopping at the first failure leaves no gaps, so an item's place in the list equals its
        // skin id.
        if (!item) break;
        item->SetData(static_cast<int>(i));
        mSkinItemList.push_back(item);
    }
    gameObject()->SetActive(false);
}

void UISkin::BeforeShow() {
    UpdateCoinsNum();
    if (mScrollController) mScrollController->SetPageNum(1);
    mAllThemes = DataTheme::Instance()->GetDataThemes();
    mSelectedItem = nullptr;
    const std::size_t n = std::min(mAllThemes.size(), mSkinItemList.size());
    for (std::size_t i = 0; i < n; ++i) {
        UISkinItem* item = mSkinItemList[i];
        item->UpdateData(mAllThemes[i]);
        if (mAllThemes[i] == 2) {
            mSelectedItem = item;
            mCurrentThemeIndex = item->mId;
        }
    }
    // Integer division turns an id into its row: id 7 with 3 per row gives row 2.
    if (mScrollController)
        mScrollController->LocateTargetVerticalItem(mCurrentThemeIndex / kItemsPerRow, 2, false, false);
}

void UISkin::DoAfterClose() {
    if (UIDialog* son = sonDialog.Get()) {
        son->Show(true);
    } else if (UIDialog* parent = parentDialog.Get()) {
        parent->Show(false);
    }
    RunOnce(afterCloseCallback);
    AfterClose();
    gameObject()->SetActive(false);
}

void UISkin::UpdateSelectedItem(UISkinItem* item) {
    // The same-item check keeps a skin that is selected again from being set back to owned.
    if (mSelectedItem && mSelectedItem != item) mSelectedItem->Unselect();
    mSelectedItem = item;
}

void UISkin::UpdateCoinsNum() {
    if (mCoin) mCoin->text = std::to_string(DataUser::Instance()->GetDataUser().coins);
}
