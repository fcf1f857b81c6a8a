// One local notification as the device keeps it: what it says, when it fires (seconds since the
// epoch, UTC) and, for a repeating one, how long until it fires again.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;        // UTC seconds
    std::int64_t repeatInterval = 0;  // seconds; 0: fires once
    int badge = 0;
    std::map<std::string, std::string> userData;

    bool Repeats() const { return repeatInterval > 0; }
    bool operator==(const LocalNotification&) const = default;
};

}  // namespace engine
