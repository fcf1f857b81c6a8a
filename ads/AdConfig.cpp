/*
 * Loads the ad options in two steps. Init sets provisional values and starts the provider; the
 * OnInit routine then polls it each frame and, once it has values, fills the typed fields and sets
 * ready. Readers of those fields should wait for ready, while GetOpts answers as soon as the
 * provider itself is ready. The on/off fields are true only for the exact value 1, so a 2 leaves
 * them off.
 */
#include "ads/AdConfig.h"

#include "ads/AdLocalConfig.h"
#include "ads/RemoteSettingsConfig.h"
#include "engine/core/Log.h"
#include "services/Utils.h"

using engine::Debug;

void AdConfig::Init() {
    if (isInit) return;
    showBanner = showInterstitial = showRewardedVideo = showRectangle = false;
    video_menu = 10;
    show_delay = 2;
    bannerPosition = AdLocalConfig::bannerPosition;
    remoteConfig = std::make_unique<RemoteSettingsConfig>();
    remoteConfig->Init();
    // Set before the routine starts, so a second Init during the wait does not start another.
    isInit = true;
    StartCoroutine(OnInit());
}

engine::Routine AdConfig::OnInit() {
    Debug::Log("AdConfig OnInit Start.");
    while (!remoteConfig->Ready()) co_await engine::NextFrame{};

    const OptionTable adProvider = GetOpts("ad_provider");
    Debug::Log("ad_provider opts count: " + std::to_string(adProvider.Count()));
    for (const auto& [key, value] : adProvider.Items()) {
        const int state = Velmora::Utils::ParserInt(value, 0);
        Debug::Log("OnInit ad provider = " + key + ", state: " + std::to_string(state));
        // A state other than 0 lists the provider, in the order of the table: "admob" with 1 goes
        // in, "fb" with 0 stays out.
        if (state != 0) providers.push_back(key);
    }

    const OptionTable appOpts = GetOpts("app_opts");
    force_redirect = GetOptAsInt(&appOpts, "force_redirect", 0);
    redirect_url = GetOptAsString(&appOpts, "redirect_url", "");
    adAfterRate = GetOptAsInt(&appOpts, "ad_after_rate", 0) == 1;
    adResume = GetOptAsInt(&appOpts, "resume_ad", 0);
    adSwitchMenu = GetOptAsInt(&appOpts, "switch_menu", 0) == 1;
    Debug::Log("app_opts count: " + std::to_string(appOpts.Count()));

    const OptionTable adOpts = GetOpts("ad_opts");
    showBanner = GetOptAsInt(&adOpts, "banner_on", 0) == 1;
    showInterstitial = GetOptAsInt(&adOpts, "full_on", 0) == 1;
    showRewardedVideo = GetOptAsInt(&adOpts, "rewardedvideo_on", 0) == 1;
    showRectangle = GetOptAsInt(&adOpts, "rect_on", 0) == 1;
    // A missing key keeps what the field already holds, here and for the interval. With 0 retry
    // times the networks plan no reload after a failure.
    retry_times = GetOptAsInt(&adOpts, "retry_times", retry_times);
    retry_interval = GetOptAsInt(&adOpts, "retry_interval", retry_interval);
    Debug::Log("ad_opts count: " + std::to_string(adOpts.Count()));

    const OptionTable fullExtra = GetOpts("full_opts_extra");
    video_menu = GetOptAsInt(&fullExtra, "video_menu", 10);
    show_delay = GetOptAsInt(&fullExtra, "delay", 0);
    show_interval = GetOptAsInt(&fullExtra, "times", 0);
    Debug::Log("full_opts_extra count: " + std::to_string(fullExtra.Count()));

    // Comes last, so whoever sees ready finds the fields above filled; the routine does not wait
    // between the first read and this line.
    ready = true;
}

OptionTable AdConfig::GetOpts(const std::string& key) const {
    if (!remoteConfig || !remoteConfig->Ready()) return {};
    return OptionTable::Parse(remoteConfig->GetValue(key));
}

// A null table counts like a missing key and gives defVal, which is also passed on to the parser.
int AdConfig::GetOptAsInt(const OptionTable* opts, const std::string& key, int defVal) {
    const std::string* value = opts ? opts->Find(key) : nullptr;
    return value ? Velmora::Utils::ParserInt(*value, defVal) : defVal;
}

// Returns a copy, so the result stays valid after the caller's table is gone.
std::string AdConfig::GetOptAsString(const OptionTable* opts, const std::string& key, const std::string& defVal) {
    const std::string* value = opts ? opts->Find(key) : nullptr;
    return value ? *value : defVal;
}
