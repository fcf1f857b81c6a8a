/*
 * Fetches a recommended campaign on request, shows its icon and keeps it for the tap. Without a
 * campaign the icon stays hidden from Awake on, or keeps the one it had.
 */
#include "game/ui/UIGiftIcon.h"

#include "ads/AdSdk.h"
#include "ads/SelfAdCampaign.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

void UIGiftIcon::Awake() {
    if (uiGiftGo) uiGiftGo->SetActive(false);
    if (uiGiftBtn) uiGiftBtn->onClick.AddListener([this] { OnClick(); });
}

void UIGiftIcon::ShowAdIcon() {
    std::shared_ptr<SelfAdCampaign> campaign = AdSdk::Instance()->GetRecommendCampaign();
    if (!campaign) return;
    // Kept so that a tap opens the campaign whose icon is on screen, even if the recommendation
    // has changed since.
    currentCampaign = campaign;
    if (uiGiftGo) uiGiftGo->SetActive(true);
    Velmora::Utils::SetTexture(uiGift, campaign->GetIconUnit());
}

void UIGiftIcon::OnClick() {
    if (!currentCampaign) return;
    AdSdk::Instance()->ShowInterstitial(currentCampaign, "IconInterstitial");
    AnalyticsManager::Instance()->OnEvent("RecommendAd", currentCampaign->id, "Icon");
    if (oneTime && uiGiftGo) uiGiftGo->SetActive(false);
}
