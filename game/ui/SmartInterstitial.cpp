/*
 * Hands the stored play count to the ad facade at each call.
 */
#include "game/ui/SmartInterstitial.h"

#include "ads/AdSdk.h"
#include "game/data/DataStatistics.h"

void ShowSmartInterstitialAfterGame() {
    AdSdk::Instance()->ShowSmartInterstitial(DataStatistics::Instance()->playTimes());
}
