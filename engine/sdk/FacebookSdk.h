// Stand-in of the Facebook SDK: its start and its link sharing. Initialising writes one line to the
// analytics log (backend "facebook"); a second initialisation is a no-op, as in the SDK. Sharing a
// link reports at once the result the device settings ask for ("share_result": success, cancel or
// error; success by default); a share that goes through puts the link on the clipboard, the
// desktop's way of handing it to any other program. A link the link opener would refuse is never
// shared (an error).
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
