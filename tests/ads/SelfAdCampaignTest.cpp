/*
 * Checks how a campaign picks among its pictures and when it reports itself ready, using assets
 * whose loaded flag is set by hand, so nothing is downloaded.
 */
#include "ads/SelfAdCampaign.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::shared_ptr<SelfAdAsset> Asset(const std::string& path, bool loaded) {
    auto asset = std::make_shared<SelfAdAsset>();
    asset->assetUrl = path;
    asset->isLoaded = loaded;
    return asset;
}

TEST(SelfAdCampaign, GetIconUnitTakesTheLoadedIconsInTurn) {
    SelfAdCampaign campaign;
    // "a" is not loaded and is passed over; the turn goes b, c and wraps to b. With no icon loaded
    // the result is an empty string.
    campaign.assetsIcon = {Asset("a", false), Asset("b", true), Asset("c", true)};
    EXPECT_EQ(campaign.GetIconUnit(), "b");
    EXPECT_EQ(campaign.GetIconUnit(), "c");
    EXPECT_EQ(campaign.GetIconUnit(), "b");
    SelfAdCampaign none;
    none.assetsIcon = {Asset("a", false)};
    EXPECT_EQ(none.GetIconUnit(), "");
}

TEST(SelfAdCampaign, ReadinessSticksOnceTrueAndAnInstalledAppIsNeverReady) {
    SelfAdCampaign campaign;
    // The asset is shared with the campaign, so changing its flag here changes what the campaign
    // sees.
    auto picture = Asset("p", false);
    campaign.assetsPortrait = {picture};
    EXPECT_FALSE(campaign.IsInterstitialLoaded(true));
    picture->isLoaded = true;
    EXPECT_TRUE(campaign.IsInterstitialLoaded(true));
    picture->isLoaded = false;
    EXPECT_TRUE(campaign.IsInterstitialLoaded(true)) << "sticky";
    EXPECT_FALSE(campaign.IsInterstitialLoaded(false)) << "no landscape picture is ever fetched";

    SelfAdCampaign installed;
    installed.packageInstalled = true;
    installed.assetsIcon = {Asset("i", true)};
    installed.assetsPortrait = {Asset("p", true)};
    EXPECT_FALSE(installed.IsIconLoaded());
    EXPECT_FALSE(installed.IsPortraitLoaded());
}

TEST(SelfAdCampaign, GetInterstitialDrawsAmongTheLoadedPicturesOnly) {
    SelfAdCampaign campaign;
    campaign.assetsPortrait = {Asset("p1", true), Asset("p2", false), Asset("p3", true)};
    std::set<std::string> drawn;
    // If the draw is even, 64 rounds make it practically certain that both loaded pictures turn
    // up, so the set shows both and the absence of p2.
    for (int i = 0; i < 64; ++i) drawn.insert(campaign.GetInterstitial(true));
    EXPECT_EQ(drawn, (std::set<std::string>{"p1", "p3"}));
    EXPECT_EQ(campaign.GetInterstitial(false), "");
}

}  // namespace
