// Sharing the game's link on the social network: the first share of a day that goes through pays the
// same coin gift as a watched video (the bus message "MESSAGE_REWARDED_VIDEO_COMPLETE"); later ones
// that day, and cancelled or failed ones, pay nothing. The day of the last paid share is stored
// ("ShareSuccessDay", days since 1970), so the limit holds across runs. The link is the remote option
// "url" of "fb_share", else the studio's own social page. It reads that option through the ad
// configuration, so it lives in the ad layer.
#pragma once

#include <string>

#include "common/Callback.h"
#include "common/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/FacebookSdk.h"

class FBSdk : public Singleton<FBSdk> {
public:
    static constexpr const char* UNKNOWN_ERROR_MESSAGE = "unknown error message";
    // The studio's social page, shared when the remote settings name no link.
    static constexpr const char* kDefaultShareUrl = "https://social.brickfall.example/brickfall";

    static constexpr const char* kShareDayKey = "ShareSuccessDay";
    static constexpr int kNoDay = -1;

    void* sdk = nullptr;  // the platform's object; this game has none
    bool enableSdk = true;
    int shareSuccessDay = kNoDay;  // the day a share last went through (days since 1970)

    // Loads the day of the last share that went through.
    void Awake() override;
    void Init();
    bool IsInitialized() const;
    // shared runs once a share has gone through (after the gift, when it is paid).
    void Share(Callback shared = {});
    void ShareOnSuccess(const std::string& msg);
    void ShareOnCancel(const std::string& msg);
    void ShareOnError(const std::string& msg);
    // A share has gone through today (its gift is paid).
    bool TodayShareSuccess() const;
    // Forgets today's share: the next one that goes through pays the gift again.
    void FinishTodayShareTask();

private:
    engine::Routine TakeShareResult(engine::sdk::ShareLinkResult result, Callback shared);
    void OnShareResult(const engine::sdk::ShareLinkResult& result, const Callback& shared);
    void StoreShareDay(int day);
};
