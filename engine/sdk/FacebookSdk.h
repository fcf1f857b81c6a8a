// Stand-in of the Facebook SDK: its start and its link sharing. Initialising writes one line to the
// analytics log (backend "facebook"); a second initialisation is a no-op, as in the SDK. Sharing a
// link opens it with the system's link opener and reports the result the device settings ask for
// ("share_result": success, cancel or error; success by default), at once; a link the opener
// refuses ends in an error.
#pragma once

#include <functional>
#include <string>

namespace engine::sdk {

struct ShareLinkResult {
    std::string error;  // non-empty: the share failed
    bool cancelled = false;
};

class FacebookSdk {
public:
    static bool IsInitialized();
    static void Init();
    // Forgets the start (a new run of the app, in tests).
    static void Reset();

    static void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                          const std::function<void(const ShareLinkResult&)>& callback);
};

}  // namespace engine::sdk
