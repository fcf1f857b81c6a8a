// The interstitial the game offers on the way out of a game (its result, its lose pop-up, its pause
// exits): the ad facade decides from the player's play count whether one shows.
#pragma once

void ShowSmartInterstitialAfterGame();
