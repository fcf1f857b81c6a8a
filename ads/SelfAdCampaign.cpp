/*
 * Answers whether a campaign's pictures are ready and hands out their addresses. Readiness is
 * worked out from the assets' isLoaded marks and kept in the campaign's flags, while the two
 * getters look at the assets themselves, so they need no readiness call before them.
 */
#include "ads/SelfAdCampaign.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "services/Utils.h"

namespace {

// The sticky readiness of one kind of asset: an installed app keeps what it has (false).
bool AnyLoaded(bool installed, bool& flag, const SelfAdCampaign::Assets& assets) {
    if (installed || flag) return flag;
    // Reached only while the flag is false, so an empty list leaves it false and a later call
    // looks again.
    flag = std::any_of(assets.begin(), assets.end(), [](const auto& asset) { return asset->isLoaded; });
    return flag;
}

}  // namespace

bool SelfAdCampaign::IsIconLoaded() { return AnyLoaded(packageInstalled, iconLoaded, assetsIcon); }
bool SelfAdCampaign::IsPortraitLoaded() { return AnyLoaded(packageInstalled, portraitLoaded, assetsPortrait); }
bool SelfAdCampaign::IsLandscapeLoaded() { return AnyLoaded(packageInstalled, landscapeLoaded, assetsLandscape); }

std::string SelfAdCampaign::GetIconUnit() {
    const auto it =
        std::find_if(assetsIcon.begin(), assetsIcon.end(), [](const auto& asset) { return asset->isLoaded; });
    if (it == assetsIcon.end()) return "";
    // The copy keeps the icon alive and reachable once erase has invalidated the iterator. With A
    // and C loaded and B not, the order A B C becomes B C A, and the next call gives C.
    std::shared_ptr<SelfAdAsset> icon = *it;
    assetsIcon.erase(it);
    assetsIcon.push_back(icon);
    engine::Debug::Log("GetIconUnit " + icon->ToString());
    return icon->assetUrl;
}

std::string SelfAdCampaign::GetInterstitial(bool isPortrait) const {
    std::vector<const SelfAdAsset*> loaded;
    for (const auto& asset : isPortrait ? assetsPortrait : assetsLandscape) {
        if (asset->isLoaded) loaded.push_back(asset.get());
    }
    if (loaded.empty()) return "";
    if (loaded.size() == 1) return loaded.front()->assetUrl;
    // The draw must lie from 0 to size - 1, since the index is not checked.
    return loaded[static_cast<std::size_t>(Velmora::Utils::GetRandomInt(static_cast<int>(loaded.size())))]->assetUrl;
}

std::string SelfAdCampaign::ToString() const {
    auto flag = [](bool value) { return value ? "true" : "false"; };
    return "SelfAdCampaign id: " + id + ", url: " + url + ", packageInstalled: " + flag(packageInstalled) +
           ", portrait: " + std::to_string(assetsPortrait.size()) + ", icons: " + std::to_string(assetsIcon.size()) +
           ", portraitLoaded: " + flag(portraitLoaded) + ", iconLoaded: " + flag(iconLoaded);
}
