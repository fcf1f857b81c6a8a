// The ad settings built into the game rather than published remotely.
#pragma once

#include "ads/AdBannerPosition.h"

struct AdLocalConfig {
    static constexpr AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
};
