// Opens a link with the system's URL handler: on this desktop, xdg-open started with an argument
// vector (never through a shell), for the schemes the game uses only: store pages ("market://") and
// web pages ("https://"). Anything else is refused with a log line. A headless run opens nothing but
// keeps the last link it was asked to open.
#pragma once

#include <string>

namespace engine {

class LinkOpener {
public:
    // True when the link was accepted (and, with a window, handed to the system).
    static bool Open(const std::string& url);
    static const std::string& LastOpened();
    static bool Allowed(const std::string& url);
};

}  // namespace engine
