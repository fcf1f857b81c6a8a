// The daily lose pop-up ("Prefabs/UIDailyChallengeLose"): the day's level is not done yet; try it
// again, or go back to the calendar.
#include "game/modes/UIDailyChallengeLose.h"
#include "scene/ChallengePopups.h"
#include "scene/PopupTemplate.h"
#include "scene/UiKit.h"

using namespace uikit;

void RegisterDailyChallengeLosePopup() {
    popup_template::Register<UIDailyChallengeLose>(
        "UIDailyChallengeLose", "Out of Room", {false, {600, 600}}, [](UIDailyChallengeLose* dialog, const Popup& p) {
            Icon(p.panel, "Textures/Icons/icon_calendar", {96, 96}, {0, 130})->raycastTarget = false;
            TextAt(p.panel, "Text", "The bricks reached the line.\nThis day is still open.", {520, 100}, {0, 20}, 32,
                   colors::kTextMuted, false);
            const Vector2 size{400, 104};
            TextButton(p.panel, "Retry", "Try again", ButtonColor::Green, size, {0, -110},
                       [dialog] { dialog->Retry(); });
            TextButton(p.panel, "Quit", "Calendar", ButtonColor::Blue, size, {0, -230}, [dialog] { dialog->Quit(); });
        });
}
