// One promoted app: its store link and texts, whether it is installed here, and its icons and
// portrait pictures. It is ready to show in an orientation once one picture of that orientation is
// loaded, and its icon is ready once one icon is; both answers stick once true. An installed app is
// never ready: its pictures are never fetched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/SelfAdAsset.h"

struct SelfAdCampaign {
    using Assets = std::vector<std::shared_ptr<SelfAdAsset>>;

    Assets assetsPortrait;
    Assets assetsLandscape;  // never fetched: landscape pictures are not offered
    Assets assetsIcon;
    std::string id;
    std::string title;
    std::string desc;
    std::string url;
    int priority = 0;
    int reward = 0;
    bool packageInstalled = false;
    bool portraitLoaded = false;
    bool landscapeLoaded = false;
    bool iconLoaded = false;

    bool IsIconLoaded();
    bool IsPortraitLoaded();
    bool IsLandscapeLoaded();
    bool IsInterstitialLoaded(bool isPortrait) { return isPortrait ? IsPortraitLoaded() : IsLandscapeLoaded(); }
    // The first loaded icon, moved to the back so the next call offers another; "" when none is loaded.
    std::string GetIconUnit();
    // One of the loaded pictures of the orientation, drawn at random; "" when none is loaded.
    std::string GetInterstitial(bool isPortrait) const;
    std::string ToString() const;
};
