/*
 * Fills one shop cell from the skin table and switches between its looks. A state change takes two
 * steps: UpdateData stores the state and marks it pending, and UpdateState applies it only when
 * the cell is shown. Unlocking goes through the confirm pop-up to either a coin payment or a
 * video, and both ways end in Select, which stores the skin as in use and reports the item to the
 * shop.
 */
#include "game/ui/UISkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataTheme.h"
#include "game/data/DataUser.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/SkinTable.h"
#include "game/ui/UIControl.h"
#include "game/ui/UISkin.h"
#include "services/AnalyticsManager.h"

UISkinItem* UISkinItem::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate("Prefabs/UISkinItem", parent);
    UISkinItem* item = object ? object->GetComponent<UISkinItem>() : nullptr;
    if (!item) {
        engine::Debug::LogError("Prefabs/UISkinItem made no skin item");
        return nullptr;
    }
    object->transform()->SetLocalPosition({0, 0, 0});
    object->transform()->SetLocalScale({1, 1, 1});
    return item;
}

void UISkinItem::Awake() {
    // SetData looks prices and names up here by id, so this must run first; with an empty list an
    // item would get price 0 and no name.
    mPrices.clear();
    for (const SkinPrice& skin : kSkinTable) mPrices.emplace_back(skin.name, skin.price);
}

void UISkinItem::SetData(int id) {
    mId = id;
    mPrice = id >= 0 && id < static_cast<int>(mPrices.size()) ? mPrices[static_cast<std::size_t>(id)].second : 0;
    UIControl* control = UIControl::gUIControl;
    engine::Sprite* sprite = control && id >= 0 && id < static_cast<int>(control->mSkins.size())
                                 ? control->mSkins[static_cast<std::size_t>(id)]
                                 : nullptr;
    for (engine::Image* image : {mOpenImgs, mSelectedImgs, mLockedImgs}) {
        if (!image) continue;
        image->sprite = sprite;
        image->SetNativeSize();
    }
    if (mSelectedImgs) mSelectedImgs->transform()->SetLocalScale({kSelectedImageScale, kSelectedImageScale, 1});
    if (mPriceText) mPriceText->text = std::to_string(mPrice);
    if (mName && id >= 0 && id < static_cast<int>(mPrices.size()))
        mName->text = mPrices[static_cast<std::size_t>(id)].first;
}

void UISkinItem::UpdateData(int state) {
    mState = state;
    mCanUpdate = true;
}

void UISkinItem::UpdateState(bool show) {
    if (!show) {
        if (mContent) mContent->SetActive(false);
        return;
    }
    if (mContent) mContent->SetActive(true);
    // A hide returns above without clearing the flag, so a change made while the cell is hidden
    // stays pending until the next show.
    if (!mCanUpdate) return;
    const auto set = [](engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    set(mOpen, mState == 1);
    set(mSelected, mState == 2);
    set(mLock, mState == 0);
    // Price 0 marks a skin unlocked by video. The flag set here is what ConfirmUnlock later
    // branches on, so it follows the tag the player saw.
    if (mState == 0) {
        set(mPriceItem, mPrice != 0);
        set(mVideoItem, mPrice == 0);
        mVideoUnlock = mPrice == 0;
    }
    mCanUpdate = false;
}

void UISkinItem::Select() {
    DataTheme::Instance()->SetDataTheme(mId, 2);
    UpdateData(2);
    // Passing the current visibility back in refreshes a visible cell at once and leaves a hidden
    // one hidden; an item without content counts as visible.
    UpdateState(!mContent || mContent->activeSelf());
    UIControl* control = UIControl::gUIControl;
    if (UISkin* shop = control ? control->uiSkin : nullptr) shop->UpdateSelectedItem(this);
}

void UISkinItem::Unselect() {
    UpdateData(1);
    UpdateState(!mContent || mContent->activeSelf());
}

void UISkinItem::UnlockSkin() {
    UIControl* control = UIControl::gUIControl;
    if (!control || mId < 0 || mId >= static_cast<int>(mPrices.size())) return;
    // The answer comes later, when this item may be gone, so the callback holds a Ref and does
    // nothing if it yields null.
    engine::Ref<UISkinItem> self(this);
    control->ShowSkinPayConfirm(mId, mPrices[static_cast<std::size_t>(mId)], [self] {
        if (UISkinItem* item = self.Get()) item->ConfirmUnlock();
    });
}

void UISkinItem::ConfirmUnlock() {
    if (mVideoUnlock) {
        // With no video to show, the player is told so at once instead of waiting on a video tip.
        engine::Ref<UISkinItem> self(this);
        WatchVideoToPay([self] {
            UISkinItem* item = self.Get();
            if (!item) return;
            item->mVideoUnlock = false;
            item->Select();
            AnalyticsManager::Instance()->OnEvent("BallSkinUnlocked", std::to_string(item->mId + 1));
        });
        return;
    }
    // The balance is not checked here; the pop-up has to do that before it runs the confirm
    // action.
    DataUser::Instance()->ReduceCoins(mPrice);
    if (UIControl* control = UIControl::gUIControl) control->UpdateCionsState();
    Select();
    // Ids start at 0 but are reported from 1, so id 0 is sent as "1".
    AnalyticsManager::Instance()->OnEvent("BallSkinUnlocked", std::to_string(mId + 1));
}
