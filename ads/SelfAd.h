// The maker's own campaigns: fetches the campaign list from the asset server once per run, builds one
// campaign per promoted app (never for the game itself), fetches each campaign's icons and portrait
// pictures through the download queue and its cache, and answers which campaigns are ready. An app
// installed on this device gets a campaign that never shows and whose pictures are never fetched. A
// picture counts only once its file has decoded. The work on the list is spread over fixed steps.
// A fetched list is kept in the data folder (SelfAdListCache); with no list address, offline, or when
// every attempt failed, the kept list serves instead, with the pictures already cached only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/SelfAdCampaign.h"
#include "ads/SelfAdList.h"
#include "common/Singleton.h"
#include "engine/routine/Routine.h"

class SelfAd : public Singleton<SelfAd> {
public:
    // The built-in addresses: paths on the asset server, whose host is a device setting.
    static constexpr const char* conf_url = "/remote_config/conf/normal.conf";
    static constexpr const char* icon_url = "/remote_config/icon/";
    static constexpr const char* pic_url = "/remote_config/pic/";

    std::vector<std::shared_ptr<SelfAdCampaign>> selfAdUnitList;  // in rotation order
    bool isInit = false;
    bool isPortraitReady = false;
    bool isLandscapeReady = false;
    std::string mConfUrl;
    std::string mIconUrl;
    std::string mPicUrl;
    bool mCachedOnly = false;  // the kept list serves: nothing is downloaded

    // Once: the empty arguments take the built-in addresses, then the list is requested.
    void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
    // The first campaign ready for the orientation, moved to the back of the rotation; none when no
    // campaign is ready.
    std::shared_ptr<SelfAdCampaign> GetInterstitial(bool isPortrait);
    bool InterstitialReady(bool isPortrait);
    // The campaign of the app id when it is not installed and both its icon and a picture of the
    // orientation are ready.
    bool TryGetAdCampaign(const std::string& id, bool isPortrait, std::shared_ptr<SelfAdCampaign>& campaign);

    // A built-in path on the asset server of the device settings; "" when no server is set.
    static std::string BuiltInAddress(const char* path);

private:
    engine::Routine ListRoutine(std::string text);
    // The list kept by an earlier run, with its folders; nothing when none is kept.
    void UseKeptList();
    std::shared_ptr<SelfAdCampaign> BuildCampaign(const SelfAdList::App& app, SelfAdCampaign::Assets icons);
    // Cached: loaded once the file decodes; else downloaded (after 2.5 s, one retry) first.
    void FetchAsset(const std::shared_ptr<SelfAdAsset>& asset);
    void CheckPicture(const std::shared_ptr<SelfAdAsset>& asset, const std::string& localPath, bool downloaded);
    static void Log(const std::string& text);
};
