// Owns every started routine and resumes each one in the frame phase its wait belongs to. Routines of
// an object stop when the object is deactivated or destroyed. Resumption order between routines is
// not promised.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() { mRoutines.reserve(256); }
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, GameObject* owner, const void* starter = nullptr);
    void StopAllOf(const GameObject* owner);
    void StopAllStartedBy(const void* starter);
    void StopAll();

    // Frame phases.
    void ResumeFixedTick();
    void ResumeFrame();
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();
    template <class Pred>
    void StopWhere(Pred pred);
    template <class Pred>
    void ResumeWhere(Pred pred);

    std::vector<std::shared_ptr<RoutineState>> mRoutines;
    int mPassDepth = 0;
    bool mNeedsCompact = false;
};

}  // namespace engine
