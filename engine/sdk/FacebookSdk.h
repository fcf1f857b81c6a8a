// Stand-in of the Facebook SDK's start: initialising writes one line to the analytics log
// (backend "facebook"); a second initialisation is a no-op, as in the SDK.
#pragma once

namespace engine::sdk {

class FacebookSdk {
public:
    static bool IsInitialized();
    static void Init();
    // Forgets the start (a new run of the app, in tests).
    static void Reset();
};

}  // namespace engine::sdk
