// The ad layer in a run of the real game: the device's ad networks and the remote settings of one
// network, and watching the ad on screen as a player would.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/device/RemoteSettings.h"
#include "engine/sdk/AdNetwork.h"
#include "game/modes/EndlessFixture.h"
#include "support/StoredClassification.h"

// A later run of an install the classification allowed ads on: the game starts its ad facade.
inline void RestartWithAdsAllowed(EndlessFixture& f) {
    testsupport::StoreAdsAllowed();
    f.Restart();
}

// The ad networks of the device and the remote settings of one ad network, as a run of the game on
// a phone with a connection gets them; the facade builds its adapter once they are there (on an
// install whose classification allows ads).
inline void StartAds(EndlessFixture& f, const char* networks, const std::string& appOpts = "") {
    engine::AdNetworks::Of(*f.scene).Configure(engine::AdSimulationSettings::Parse(nlohmann::json::parse(networks)));
    engine::RemoteSettings::Options options;
    options.bundled = {
        {"ad_provider", "admob=1"},   {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;retry_times=0"},
        {"app_opts", appOpts},        {"full_opts_extra", "delay=0"},
        {"banner_opts", "admob_b=1"}, {"full_opts", "admob_f=1"},
        {"video_opts", "admob_v=1"},  {"admob_ids", "admob_b=b;admob_f=f;admob_v=v"}};
    engine::RemoteSettings::Of(*f.scene).Start(std::move(options));
    f.StepSeconds(1);
}

// Watches the ad on screen for `seconds`, then presses its close button.
inline void WatchAd(EndlessFixture& f, float seconds) {
    ASSERT_NE(engine::AdNetworks::Of(*f.scene).Showing(), nullptr);
    f.StepSeconds(seconds);
    engine::AdNetworks::Of(*f.scene).CloseShown();
    f.Step(2);
}
