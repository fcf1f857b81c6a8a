// The daily game's pop-up templates, one builder file each.
#pragma once

void RegisterDailyChallengeWinPopup();
void RegisterDailyChallengeLosePopup();
