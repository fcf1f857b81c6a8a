/*
 * Runs the registration functions of all the groups, so that a single call makes the templates
 * known.
 */
#include "scene/Prefabs.h"

#include "scene/CalendarScreen.h"
#include "scene/ChallengePopups.h"
#include "scene/DialogPrefabs.h"
#include "scene/OneShotPopups.h"

void RegisterAllPrefabs() {
    static bool registered = false;
    if (registered) return;
    // Set before the groups run, so a second call returns at once and nothing is registered twice.
    registered = true;
    RegisterBrickPrefabs();
    RegisterItemPrefabs();
    RegisterBallPrefabs();
    RegisterEffectPrefabs();
    RegisterDialogPrefabs();
    calendar_screen::RegisterCalendarItemPrefabs();
    RegisterOneShotWinPopup();
    RegisterTipOneShot();
    RegisterDailyChallengeWinPopup();
    RegisterDailyChallengeLosePopup();
}
