/*
 * Builds the list of cross-promotion campaigns and gets their pictures ready to show. Init obtains
 * the campaign list from the server or from the copy kept on disk, ListRoutine parses it and fills
 * selfAdUnitList over several steps, and FetchAsset and CheckPicture bring each picture into the
 * cache and mark it loaded. The lookup methods at the end read that same list, so they can answer
 * no at first and yes later in the run.
 */
#include "ads/SelfAd.h"

#include <algorithm>

#include "ads/AssetDownloader.h"
#include "ads/SelfAdListCache.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "services/Utils.h"

namespace {

// The list text goes to the log up to this many bytes.
constexpr std::size_t kLoggedListBytes = 4096;

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void SelfAd::Log(const std::string& text) { engine::Debug::Log(text); }

// An empty host gives an empty address instead of a bare path, which Init and the fetching code
// read as "no server". Trailing slashes are stripped since the path is appended directly: a host
// ending in "//" loses both.
std::string SelfAd::BuiltInAddress(const char* path) {
    std::string host = engine::DeviceSettings::Current().assetServerUrl;
    if (host.empty()) return "";
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + path;
}

void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
    if (isInit) return;
    isInit = true;
    Velmora::Utils::GetAllPackages();  // so that installed apps are known when campaigns are built
    mConfUrl = confUrl.empty() ? BuiltInAddress(conf_url) : confUrl;
    mIconUrl = iconUrl.empty() ? BuiltInAddress(icon_url) : iconUrl;
    mPicUrl = picUrl.empty() ? BuiltInAddress(pic_url) : picUrl;
    if (engine::DeviceSettings::Current().offline) {
        Log("SelfAd offline: the campaign list kept by an earlier run serves");
        UseKeptList();
        return;
    }
    if (mConfUrl.empty()) {
        Log("SelfAd no asset server is set: the campaign list is not requested; the list kept by an earlier run "
            "serves");
        UseKeptList();
        return;
    }
    engine::Ref<SelfAd> self(this);
    // The list is kept, and the pictures it no longer names removed, on the web client's worker.
    const SelfAdListCache folders{mIconUrl, mPicUrl, ""};
    // Read here and captured by value, because the keeper runs on the worker and should touch
    // neither this object nor its address fields, which UseKeptList can change.
    const std::string dataFolder = Velmora::Utils::GetDataPath();
    auto keep = [folders, dataFolder](const std::string& text) {
        SelfAdListCache kept = folders;
        kept.list = text;
        SelfAdListCache::Keep(dataFolder, kept);
    };
    auto gaveUp = [self] {
        if (SelfAd* selfAd = self.Get()) {
            Log("SelfAd the campaign list could not be fetched; the list kept by an earlier run serves");
            selfAd->UseKeptList();
        }
    };
    // No delay and three retries, so up to four attempts are made before gaveUp falls back to the
    // kept list.
    AssetDownloader::Instance()->DownloadContent(
        mConfUrl, 0, 3,
        [self](const std::string& content) {
            SelfAd* selfAd = self.Get();
            if (!selfAd) return;
            Log("AdSdk selfad DownloadContent content: " + content.substr(0, kLoggedListBytes));
            selfAd->StartCoroutine(selfAd->ListRoutine(content));
        },
        std::move(keep), std::move(gaveUp));
}

// Takes over the addresses stored with the list, because cache files are named by the hash of the
// full picture address and another prefix would miss them all. mCachedOnly must be set before
// ListRoutine starts: it stops FetchAsset from downloading. With nothing kept, no campaign is
// added.
void SelfAd::UseKeptList() {
    std::optional<SelfAdListCache> kept = SelfAdListCache::Read(Velmora::Utils::GetDataPath());
    if (!kept) return;
    mIconUrl = kept->iconUrl;
    mPicUrl = kept->picUrl;
    mCachedOnly = true;
    StartCoroutine(ListRoutine(std::move(kept->list)));
}

// The text is taken by value, as the routine goes on after the caller's string is gone.
engine::Routine SelfAd::ListRoutine(std::string text) {
    std::vector<std::string> notes;
    const std::optional<SelfAdList> list = SelfAdList::Parse(text, &notes);
    for (const std::string& note : notes) Log("SelfAd campaign list: " + note);
    if (!list) {
        // Falls back once only: a refused kept list arrives here with mCachedOnly set and ends the
        // routine instead of being read again.
        if (!mCachedOnly) {
            Log("SelfAd the server's campaign list is refused; the list kept by an earlier run serves");
            UseKeptList();
        }
        co_return;
    }
    const std::string ownPackage = engine::Application::identifier;
    std::map<std::string, SelfAdCampaign::Assets> icons;
    for (const SelfAdList::Icon& icon : list->icons) {
        // The game does not advertise itself, so entries under its own identifier are skipped here
        // and among the apps below.
        if (icon.packageId == ownPackage) continue;
        auto asset = std::make_shared<SelfAdAsset>();
        asset->id = icon.packageId;
        asset->assetUrl = mIconUrl + icon.file;
        asset->priority = icon.priority;
        Log("SelfAd OnFetchConfig " + asset->ToString());
        // Without an icon address the asset still joins its campaign, but nothing fetches it and
        // it stays unloaded.
        if (!mIconUrl.empty()) FetchAsset(asset);
        icons[icon.packageId].push_back(asset);
        // One entry is handled per fixed update to spread the work out. Campaigns are built after
        // the icons, so 12 foreign icons put 12 such waits before the first campaign appears.
        co_await engine::WaitForFixedUpdate{};
    }
    for (const SelfAdList::App& app : list->apps) {
        if (app.id == ownPackage) continue;
        const auto found = icons.find(app.id);
        // The icons are moved out of the map, so a second entry with the same app id would get a
        // campaign without icons.
        selfAdUnitList.push_back(
            BuildCampaign(app, found == icons.end() ? SelfAdCampaign::Assets{} : std::move(found->second)));
        co_await engine::WaitForFixedUpdate{};
    }
}

std::shared_ptr<SelfAdCampaign> SelfAd::BuildCampaign(const SelfAdList::App& app, SelfAdCampaign::Assets icons) {
    auto campaign = std::make_shared<SelfAdCampaign>();
    campaign->id = app.id;
    campaign->url = app.url;
    campaign->priority = app.priority;
    campaign->title = app.title;
    campaign->desc = app.desc;
    campaign->reward = app.reward;
    campaign->packageInstalled = Velmora::Utils::IsPackageInstalled(app.id);
    campaign->assetsIcon = std::move(icons);
    // Pictures are not fetched for an app the player already has. The campaign still enters the
    // list, and TryGetAdCampaign turns it down by its packageInstalled flag.
    if (campaign->packageInstalled) return campaign;
    for (const SelfAdList::Picture& picture : app.portraitPics) {
        auto asset = std::make_shared<SelfAdAsset>();
        asset->id = app.id;
        asset->assetUrl = mPicUrl + picture.file;
        asset->priority = picture.priority;
        if (!mPicUrl.empty()) FetchAsset(asset);
        campaign->assetsPortrait.push_back(asset);
    }
    return campaign;
}

// Uses the cached file if there is one, gives up in a cached-only run, and otherwise queues a
// download. On entry assetUrl must still be the server address, since the cache lookup hashes it;
// CheckPicture later replaces it with the local path.
void SelfAd::FetchAsset(const std::shared_ptr<SelfAdAsset>& asset) {
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (downloader->IsAssetCached(asset->assetUrl)) {
        CheckPicture(asset, downloader->GetCachedAssetFilePath(asset->assetUrl), false);
        return;
    }
    if (mCachedOnly) {
        Log("SelfAd " + asset->assetUrl + " is not cached; not shown in this run");
        return;
    }
    engine::Ref<SelfAd> self(this);
    // The 2.5 seconds apply to each attempt and the queue serves one at a time, so ten uncached
    // pictures need at least 25 seconds. If both attempts fail, no one is told and the asset stays
    // unloaded.
    downloader->DownloadFile(asset->assetUrl, 2.5f, 1, [self, asset](const std::string& localPath) {
        if (SelfAd* selfAd = self.Get()) selfAd->CheckPicture(asset, localPath, true);
    });
}

// The asset is shared with its campaign, so marking it loaded here is what makes the campaign
// showable.
void SelfAd::CheckPicture(const std::shared_ptr<SelfAdAsset>& asset, const std::string& localPath, bool downloaded) {
    Velmora::Utils::ProbePicture(
        this, localPath, [asset, localPath, downloaded](bool isPicture, const std::string& error) {
            if (!isPicture) {
                // A file that is no picture the game takes is never shown; dropping it from the cache
                // keeps later starts from checking it again (a later online run fetches it anew).
                Log("SelfAd " + asset->assetUrl + " is refused (" + error + "); removed from the cache, not shown");
                Velmora::Utils::DeleteFile(localPath);
                return;
            }
            // The local path replaces the address before isLoaded is set, so a loaded asset names
            // a file on disk. The broadcast is limited to fresh downloads; files found in the
            // cache become loaded without one.
            asset->assetUrl = localPath;
            asset->isLoaded = true;
            if (downloaded) engine::Messenger::Broadcast(SelfAdAsset::AD_ASSET_DOWNLOAD_COMPLETED, *asset);
        });
}

// Returns the first campaign with a loaded picture and moves it to the back, so repeated calls
// rotate: with A, B, C and only B loaded, B is returned and the order becomes A, C, B. Null means
// none is loaded for this orientation.
std::shared_ptr<SelfAdCampaign> SelfAd::GetInterstitial(bool isPortrait) {
    for (auto it = selfAdUnitList.begin(); it != selfAdUnitList.end(); ++it) {
        Log("Campaign debug: " + (*it)->ToString());
        if (!(*it)->IsInterstitialLoaded(isPortrait)) continue;
        // A copy of the pointer is taken first, because erase destroys the list's own entry and
        // invalidates the iterator. Returning right after means the loop never steps on it.
        std::shared_ptr<SelfAdCampaign> campaign = *it;
        selfAdUnitList.erase(it);
        selfAdUnitList.push_back(campaign);
        return campaign;
    }
    return nullptr;
}

bool SelfAd::InterstitialReady(bool isPortrait) {
    // The reference picks one cached flag per orientation. Once true, the answer is given without
    // scanning again and this method never clears it; while false, each call scans the list.
    bool& ready = isPortrait ? isPortraitReady : isLandscapeReady;
    if (ready) return true;
    ready = std::any_of(selfAdUnitList.begin(), selfAdUnitList.end(),
                        [isPortrait](const auto& campaign) { return campaign->IsInterstitialLoaded(isPortrait); });
    return ready;
}

// Succeeds only for an app that is not installed and has both an icon and a picture for this
// orientation loaded. On false the campaign argument is left as the caller passed it, and the "not
// found" log line also covers campaigns that exist but are installed or still loading.
bool SelfAd::TryGetAdCampaign(const std::string& id, bool isPortrait, std::shared_ptr<SelfAdCampaign>& campaign) {
    const auto it =
        std::find_if(selfAdUnitList.begin(), selfAdUnitList.end(), [&id](const auto& unit) { return unit->id == id; });
    if (it != selfAdUnitList.end() && !(*it)->packageInstalled) {
        SelfAdCampaign& found = **it;
        const bool iconLoaded = found.IsIconLoaded();
        const bool pictureLoaded = found.IsInterstitialLoaded(isPortrait);
        if (iconLoaded && pictureLoaded) {
            Log("TryGetAdCampaign id: " + id + ", IsIconLoaded: " + Flag(iconLoaded) +
                ", IsInterstitialLoaded: " + Flag(pictureLoaded) + ", isPortrait: " + Flag(isPortrait));
            campaign = *it;
            return true;
        }
    }
    Log("TryGetAdCampaign id: " + id + " not found!");
    return false;
}
