// The one-more-chance pop-up: the countdown's seconds inside a ring that empties, and the video
// button that buys a continue.
#include "game/ui/UIOneMoreChance.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The ring is two pictures, a full track below and a gold fill above it; only the fill and the
// seconds text are stored in the dialog.
void RegisterOneMoreChancePopup() {
    popup_template::Register<UIOneMoreChance>(
        "UIOneMoreChance", "One More Chance", {false, {600, 700}}, [](UIOneMoreChance* dialog, const Popup& p) {
            GameObject* ring = MakeRect("Ring", p.panel, {260, 260}, {0, 50});
            AddImage(ring, "Textures/UI/ring_bg")->raycastTarget = false;
            GameObject* fill = MakeFill("RingFill", ring->transform());
            engine::Image* image = AddImage(fill, "Textures/UI/ring", colors::kGold, engine::ImageType::Filled);
            image->fillMethod = engine::FillMethod::Radial360;
            image->fillOrigin = engine::Image::kOriginTop;
            // The fill runs counter-clockwise from the top, so as it shrinks the gap opens
            // clockwise: at three quarters, the stretch from twelve to three o'clock is empty.
            image->fillClockwise = false;
            image->raycastTarget = false;
            dialog->mRingImage = image;
            dialog->mCountDownTime = TextAt(ring->transform(), "CountDownTime", "5", {200, 160}, {0, 0}, 120);
            // The leading spaces push the centred label to the right, making room for the video
            // icon at x -130.
            engine::Button* watch = TextButton(p.panel, "WatchVideo", "   Continue", ButtonColor::Gold, {420, 104},
                                               {0, -200}, [dialog] { dialog->WatchVideo(); });
            Icon(watch->transform(), "Textures/Icons/icon_video", {56, 56}, {-130, 6})->raycastTarget = false;
        });
}
