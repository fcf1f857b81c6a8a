// Sharing the game's link on the social network: a successful share pays the same coin gift as a
// watched video (the bus message "MESSAGE_REWARDED_VIDEO_COMPLETE"); a cancelled or failed one pays
// nothing. The link is the remote option "url" of "fb_share", else the studio's own social page. It
// reads that option through the ad configuration, so it lives in the ad layer.
#pragma once

#include <string>

#include "common/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/FacebookSdk.h"

class FBSdk : public Singleton<FBSdk> {
public:
    static constexpr const char* UNKNOWN_ERROR_MESSAGE = "unknown error message";
    // The studio's social page, shared when the remote settings name no link.
    static constexpr const char* kDefaultShareUrl = "https://social.brickfall.example/brickfall";

    void* sdk = nullptr;  // the platform's object; this game has none
    bool enableSdk = true;
    bool shareSuccess = false;

    void Init();
    bool IsInitialized() const;
    void Share();
    void ShareOnSuccess(const std::string& msg);
    void ShareOnCancel(const std::string& msg);
    void ShareOnError(const std::string& msg);
    bool TodayShareSuccess() const { return shareSuccess; }
    void FinishTodayShareTask() { shareSuccess = false; }

private:
    engine::Routine TakeShareResult(engine::sdk::ShareLinkResult result);
    void OnShareResult(const engine::sdk::ShareLinkResult& result);
};
