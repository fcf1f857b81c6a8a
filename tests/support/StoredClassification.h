// The install classification as an earlier run left it in the store: the service said ads are
// allowed ("UserType" 3) and the player answered the consent question (agreed), so the game starts
// its ad facade without asking either again. Tests of the ad layer store it before the game (or the
// facade) starts; without it an install counts as flagged.
#pragma once

#include "engine/store/PlayerPrefs.h"

namespace testsupport {

inline void StoreAdsAllowed() {
    engine::PlayerPrefs::SetString("UserType", "3");
    engine::PlayerPrefs::SetString("GDPRConfirm", R"({"firstShow":false,"agree":true})");
    engine::PlayerPrefs::Save();
}

}  // namespace testsupport
