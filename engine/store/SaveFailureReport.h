// What the log says about failing saves: a full disk fails every save of a run, and a line per save
// would bury everything else. The first failure is said at once, then at most once a minute while
// saves keep failing, and the first save that works again says so.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class SaveFailureReport {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kRepeatAfter{60};

    // what names the thing saved, as in "cannot save <what>"; owner opens each line.
    explicit SaveFailureReport(std::string what, std::function<Clock::time_point()> now = Clock::now,
                               std::string owner = "PrefsStore");

    void Failed(const std::string& reason);
    void Succeeded();
    bool Failing() const { return mFailures > 0; }

private:
    std::string mWhat;
    std::string mOwner;
    std::function<Clock::time_point()> mNow;
    std::uint64_t mFailures = 0;    // since the last save that worked
    std::uint64_t mUnreported = 0;  // failures since the last line
    Clock::time_point mLastLine{};
};

}  // namespace engine
