// The shop's skin item ("Prefabs/UISkinItem"): a slot with the ball, the skin's name below, and
// three looks: owned (tap to use), in use (gold slot and a check mark) and locked (dimmed ball, a
// lock, and a price or video tag; tap to unlock).
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/UISkinItem.h"
#include "scene/DialogPrefabs.h"
#include "scene/SkinShopScreen.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace {

constexpr float kBallScale = 1.5f;  // the 64-pixel ball pictures shown large in their slot

struct Look {
    GameObject* root;
    engine::Image* ball;
};

// imageScale is the scale the item's set-up gives the ball picture of this look: the holder makes up
// for it, so every look draws the ball at the same size.
Look MakeLook(Transform* parent, const std::string& name, const std::string& slot, Color ballTint,
              std::function<void()> onClick, float imageScale = 1) {
    GameObject* root = MakeRect(name, parent, {160, 160}, {0, 30});
    if (onClick) {
        AddButton(root, slot, std::move(onClick));
    } else {
        AddImage(root, slot)->raycastTarget = false;
    }
    GameObject* holder = MakeRect("Ball", root->transform(), {64, 64});
    const float scale = kBallScale / imageScale;
    holder->transform()->SetLocalScale({scale, scale, 1});
    engine::Image* ball = AddImage(MakeRect("Face", holder->transform(), {64, 64}), "", ballTint);
    ball->raycastTarget = false;
    return {root, ball};
}

}  // namespace

void RegisterSkinItemPrefab() {
    engine::TemplateRegistry::Register("Prefabs/UISkinItem", [](engine::Scene&, Transform* parent) {
        GameObject* root =
            MakeRect("UISkinItem", parent, {skin_shop_screen::kItemWidth, skin_shop_screen::kItemHeight});
        UISkinItem* item = root->AddComponent<UISkinItem>();
        GameObject* content = MakeFill("Content", root->transform());
        item->mContent = content;
        Transform* c = content->transform();

        const Look open =
            MakeLook(c, "Open", "Textures/UI/skin_slot_owned", Color::White(), [item] { item->Select(); });
        const Look selected = MakeLook(c, "Selected", "Textures/UI/skin_slot_selected", Color::White(), {},
                                       UISkinItem::kSelectedImageScale);
        Icon(selected.root->transform(), "Textures/Icons/icon_check", {52, 52}, {56, 56}, colors::kLife)
            ->raycastTarget = false;
        const Look lock = MakeLook(c, "Lock", "Textures/UI/skin_slot_locked", colors::Faded(Color::White(), 0.45f),
                                   [item] { item->UnlockSkin(); });
        Icon(lock.root->transform(), "Textures/Icons/icon_lock", {44, 44}, {-58, 58})->raycastTarget = false;
        item->mOpen = open.root;
        item->mSelected = selected.root;
        item->mLock = lock.root;
        item->mOpenImgs = open.ball;
        item->mSelectedImgs = selected.ball;
        item->mLockedImgs = lock.ball;

        // Price tag: coin and price; video tag: the video icon.
        GameObject* price = MakeRect("PriceItem", lock.root->transform(), {120, 48}, {0, -62});
        AddImage(price, "Textures/UI/tag", Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
        Icon(price->transform(), "Textures/Icons/icon_coin", {34, 34}, {-34, 0})->raycastTarget = false;
        item->mPriceText = TextAt(price->transform(), "PriceText", "", {70, 44}, {18, 0}, 26, colors::kCoinText);
        item->mPriceItem = price;
        GameObject* video = MakeRect("VideoItem", lock.root->transform(), {120, 48}, {0, -62});
        AddImage(video, "Textures/UI/tag", Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
        Icon(video->transform(), "Textures/Icons/icon_video", {40, 40})->raycastTarget = false;
        item->mVideoItem = video;

        item->mName = TextAt(c, "Name", "", {skin_shop_screen::kItemWidth, 40}, {0, -95}, 24, colors::kTextSoft);
        open.root->SetActive(false);
        selected.root->SetActive(false);
        return root;
    });
}
