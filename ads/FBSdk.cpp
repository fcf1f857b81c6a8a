/*
 * Opens the share dialog and turns its answer into analytics events and, when today's gift is
 * still unpaid, a reward broadcast. Share passes the SDK's answer to a routine that waits a frame,
 * and OnShareResult then picks the error, cancel or success path. shareSuccessDay mirrors the
 * stored day, so Awake has to load it before a result is judged.
 */
#include "ads/FBSdk.h"

#include "ads/AdConfig.h"
#include "ads/AdSdk.h"
#include "engine/bus/Messenger.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/sdk/FacebookSdk.h"
#include "game/data/GameSaveData.h"
#include "services/AnalyticsManager.h"

using engine::Debug;
using engine::sdk::FacebookSdk;

namespace {
int Today() { return static_cast<int>(engine::LocalDate::Today().DaysSinceEpoch()); }
}  // namespace

void FBSdk::Awake() { shareSuccessDay = GameSaveData::Load<int>(kShareDayKey).value_or(kNoDay); }

void FBSdk::Init() {
    if (!FacebookSdk::IsInitialized()) FacebookSdk::Init();
}

bool FBSdk::IsInitialized() const { return FacebookSdk::IsInitialized(); }

void FBSdk::Share(Callback shared) {
    const AdConfig* config = AdConfig::Instance();
    // Without an ad configuration the table is empty, and kDefaultShareUrl is the fallback for the
    // missing option.
    const OptionTable opts = config ? config->GetOpts("fb_share") : OptionTable{};
    const std::string url = AdConfig::GetOptAsString(&opts, "url", kDefaultShareUrl);
    // The SDK answers when its dialog closes, on a later frame; the answer is taken by a routine of
    // this manager, so it goes with it.
    FacebookSdk::ShareLink(url, "", "",
                           [self = engine::Ref<FBSdk>(this), shared](const engine::sdk::ShareLinkResult& result) {
                               if (FBSdk* alive = self.Get())
                                   alive->StartCoroutine(alive->TakeShareResult(result, shared));
                           });
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Enter");
}

// Both parameters are taken by value because the routine outlives the SDK callback whose arguments
// they came from.
engine::Routine FBSdk::TakeShareResult(engine::sdk::ShareLinkResult result, Callback shared) {
    co_await engine::NextFrame{};
    OnShareResult(result, shared);
}

void FBSdk::OnShareResult(const engine::sdk::ShareLinkResult& result, const Callback& shared) {
    // An error is tested first, so a result marked both failed and cancelled counts as an error.
    // The shared callback runs on success even when today's gift was already paid.
    if (!result.error.empty()) {
        Debug::Log("FB.ShareLink result.Error: " + result.error);
        ShareOnError("ShareLink error!");
    } else if (result.cancelled) {
        Debug::Log("FB.ShareLink result.Cancelled: True");
        ShareOnCancel("");
    } else {
        Debug::Log("FB.ShareLink success!");
        ShareOnSuccess("");
        if (shared) shared();
    }
}

void FBSdk::ShareOnSuccess(const std::string& /*msg*/) {
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Success");
    if (TodayShareSuccess()) {
        Debug::Log("FB share: today's gift is already paid");
        return;
    }
    // The day is stored before the broadcast, so a listener that asks TodayShareSuccess already
    // gets true.
    StoreShareDay(Today());
    engine::Messenger::Broadcast(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE);
}

bool FBSdk::TodayShareSuccess() const { return shareSuccessDay == Today(); }

// kNoDay is -1, which no date from 1970 on can equal, so TodayShareSuccess turns false, also after
// a restart.
void FBSdk::FinishTodayShareTask() { StoreShareDay(kNoDay); }

void FBSdk::StoreShareDay(int day) {
    shareSuccessDay = day;
    GameSaveData::Save(kShareDayKey, day);
}

void FBSdk::ShareOnCancel(const std::string& /*msg*/) {
    AnalyticsManager::Instance()->OnEvent("FaceBookShare", "Cancel");
}

void FBSdk::ShareOnError(const std::string& msg) { Debug::Log("ShareOnError msg = " + msg); }
