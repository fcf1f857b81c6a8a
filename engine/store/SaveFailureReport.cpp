/*
 * Turns a stream of save results into a few log lines, using two counters and the time of the last
 * line. Failed counts and decides whether to speak; Succeeded ends the run of failures.
 */
#include "engine/store/SaveFailureReport.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

SaveFailureReport::SaveFailureReport(std::string what, std::function<Clock::time_point()> now, std::string owner)
    : mWhat(std::move(what)), mOwner(std::move(owner)), mNow(std::move(now)) {}

void SaveFailureReport::Failed(const std::string& reason) {
    const Clock::time_point now = mNow();
    ++mFailures;
    if (mFailures == 1) {
        Debug::LogError(mOwner + ": cannot save " + mWhat + ": " + reason +
                        ". The game goes on and saves again as soon as it can; the last saved copy is kept.");
        mLastLine = now;
        mUnreported = 0;
        return;
    }
    ++mUnreported;
    // With failures at 0, 10, 20 and 61 seconds, the first is logged at once, the next two are
    // only counted, and the last logs "3 more failed saves".
    if (now - mLastLine < kRepeatAfter) return;
    Debug::LogError(mOwner + ": still cannot save " + mWhat + " (" + std::to_string(mUnreported) +
                    " more failed saves): " + reason);
    mLastLine = now;
    mUnreported = 0;
}

void SaveFailureReport::Succeeded() {
    // Successes are silent unless they end a run of failures.
    if (mFailures == 0) return;
    Debug::Log(mOwner + ": saving works again (" + mWhat + ") after " + std::to_string(mFailures) + " failed saves");
    mFailures = 0;
    mUnreported = 0;
}

}  // namespace engine
