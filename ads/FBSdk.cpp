#include "ads/FBSdk.h"

#include "ads/AdConfig.h"
#include "ads/AdSdk.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Log.h"
#include "engine/sdk/FacebookSdk.h"
#include "services/AnalyticsManager.h"

using engine::Debug;
using engine::sdk::FacebookSdk;

void FBSdk::Init() {
    if (!FacebookSdk::IsInitialized()) FacebookSdk::Init();
}

bool FBSdk::IsInitialized() const { return FacebookSdk::IsInitialized(); }

void FBSdk::Share() {
    const AdConfig* config = AdConfig::Instance();
    const OptionTable opts = config ? config->GetOpts("fb_share") : OptionTable{};
    const std::string url = AdConfig::GetOptAsString(&opts, "url", kDefaultShareUrl);
    // The SDK answers when its dialog closes, on a later frame; the answer is taken by a routine of
    // this manager, so it goes with it.
    FacebookSdk::ShareLink(url, "", "", [self = engine::Ref<FBSdk>(this)](const engine::sdk::ShareLinkResult& result) {
        if (FBSdk* alive = self.Get()) alive->StartCoroutine(alive->TakeShareResult(result));
    });
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Enter");
}

engine::Routine FBSdk::TakeShareResult(engine::sdk::ShareLinkResult result) {
    co_await engine::NextFrame{};
    OnShareResult(result);
}

void FBSdk::OnShareResult(const engine::sdk::ShareLinkResult& result) {
    if (!result.error.empty()) {
        Debug::Log("FB.ShareLink result.Error: " + result.error);
        ShareOnError("ShareLink error!");
    } else if (result.cancelled) {
        Debug::Log("FB.ShareLink result.Cancelled: True");
        ShareOnCancel("");
    } else {
        Debug::Log("FB.ShareLink success!");
        ShareOnSuccess("");
    }
}

void FBSdk::ShareOnSuccess(const std::string& /*msg*/) {
    shareSuccess = true;
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Success");
    engine::Messenger::Broadcast(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE);
}

void FBSdk::ShareOnCancel(const std::string& /*msg*/) {
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Cancel");
}

void FBSdk::ShareOnError(const std::string& msg) { Debug::Log("ShareOnError msg = " + msg); }
