// One skin of the shop's grid: its ball picture in one of three looks (owned, in use, locked with a
// price or video tag). A tap on a locked skin asks to unlock it, a tap on an owned one puts it in
// use. The list shows and hides it as it scrolls; its looks are refreshed at the next show after its
// state changed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class UISkinItem : public UIItem {
public:
    // The set-up scales the in-use ball picture by this much (its template makes up for it, so that
    // all three looks draw the ball at one size).
    static constexpr float kSelectedImageScale = 0.8f;

    engine::GameObject* mOpen = nullptr;
    engine::GameObject* mSelected = nullptr;
    engine::GameObject* mLock = nullptr;
    engine::Image* mOpenImgs = nullptr;
    engine::Image* mSelectedImgs = nullptr;
    engine::Image* mLockedImgs = nullptr;
    engine::GameObject* mPriceItem = nullptr;
    engine::GameObject* mVideoItem = nullptr;
    engine::Text* mPriceText = nullptr;
    int mPrice = 0;
    int mId = 0;
    int mState = 0;
    bool mCanUpdate = false;
    std::vector<std::pair<std::string, int>> mPrices;
    bool mVideoUnlock = false;
    // The skin's name under its picture.
    engine::Text* mName = nullptr;

    // A new item from "Prefabs/UISkinItem" under parent.
    static UISkinItem* Create(engine::Transform* parent);

    void Awake() override;
    void SetData(int id);
    void UpdateData(int state);
    void UpdateState(bool show) override;
    void UnlockSkin();
    void Select();
    void Unselect();

private:
    void ConfirmUnlock();
};
