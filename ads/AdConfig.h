// The ad layer's configuration: waits until the remote settings hold values, reads the ad options
// once into typed fields and sets `ready`; GetOpts reads any setting anew at every call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdBannerPosition.h"
#include "ads/OptionTable.h"
#include "ads/RemoteConfigProvider.h"
#include "common/Singleton.h"
#include "engine/routine/Routine.h"

class AdConfig : public Singleton<AdConfig> {
public:
    std::vector<std::string> providers;
    std::string redirect_url;
    int force_redirect = 0;
    bool adAfterRate = false;
    int adResume = 0;
    bool showBanner = false;
    bool showInterstitial = false;
    bool showRewardedVideo = false;
    bool showRectangle = false;
    int retry_times = 0;
    int retry_interval = 0;
    int video_menu = 0;
    int show_delay = 0;
    bool adSwitchMenu = false;
    int show_interval = 3;
    bool isInit = false;
    bool ready = false;
    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    std::unique_ptr<RemoteConfigProvider> remoteConfig;

    // Once: sets the defaults, starts the provider and the routine that waits for its values.
    void Init();

    // The options of a setting as the provider holds it now; empty until it is ready.
    OptionTable GetOpts(const std::string& key) const;
    static int GetOptAsInt(const OptionTable* opts, const std::string& key, int defVal);
    static std::string GetOptAsString(const OptionTable* opts, const std::string& key, const std::string& defVal);

private:
    engine::Routine OnInit();
};
