/*
 * Drives each routine from one suspension to the next. An await records its kind and starting
 * frame, tick and time in the RoutineState; a pass then tests these and resumes the routines whose
 * wait is over. Ending a routine destroys its coroutine frame at once, but its entry stays in
 * mRoutines until no pass is running, so indices stay valid during a walk. A routine that is
 * executing is only marked for stopping, and is finished when it next suspends.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept { Debug::LogError("a routine ended with an exception"); }

namespace detail {
// All three clocks are stored whatever the kind, so each phase can compare the one it needs. The
// promise's state must be set, which Start does before the first resume.
void MarkWait(Routine::Handle h, WaitKind kind) {
    RoutineState* s = h.promise().state;
    assert(s && "routines must be started through Component::StartCoroutine");
    s->wait = kind;
    s->beganFrame = Time::frameCount;
    s->beganTick = Time::fixedTickCount;
    s->beganTime = Time::time;
}
}  // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    detail::MarkWait(h, WaitKind::Seconds);
    h.promise().state->seconds = seconds;
}

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
    detail::MarkWait(h, WaitKind::Routine);
    h.promise().state->awaited = mState;
}

void RoutineHandle::Stop() {
    if (auto s = mState.lock()) {
        if (!s->done) s->stopRequested = true;
        // The scheduler that owns it finishes it at its next pass; a stop from outside a pass is
        // completed right away so the routine never runs again.
        if (!s->running && !s->done) {
            // The entry stays in mRoutines marked done; the next pass that meets it asks for
            // compaction.
            s->done = true;
            if (s->handle) {
                s->handle.destroy();
                s->handle = {};
            }
        }
    }
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject* owner, const void* starter) {
    // Its book-keeping comes from the routine blocks too, so starting a routine does not allocate.
    auto state = std::allocate_shared<RoutineState>(RoutineFrames::Allocator<RoutineState>{});
    // Release takes the frame from the Routine, whose destructor would otherwise destroy it when
    // Start returns.
    state->handle = routine.Release();
    state->owner = owner;
    state->starter = starter;
    if (!state->handle) {
        state->done = true;
        return RoutineHandle(state);
    }
    // The first Resume may reach an await, which needs this pointer. It is a plain pointer, kept
    // valid by the shared entry in mRoutines.
    state->handle.promise().state = state.get();
    mRoutines.push_back(state);
    RoutineHandle handle(state);
    Resume(*state);
    return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.done) return;
    // Cleared before resuming, because the routine's next await writes the new wait during
    // resume().
    s.wait = WaitKind::None;
    // While this is set, Stop and Finish only request a stop: destroying a coroutine frame that is
    // still executing is undefined behaviour. The request is carried out below, once control is
    // back.
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.done = true;
    mNeedsCompact = true;
}

template <class Pred>
void RoutineScheduler::StopWhere(Pred pred) {
    for (std::size_t i = 0; i < mRoutines.size(); ++i) {
        RoutineState& s = *mRoutines[i];
        if (!s.done && pred(s)) Finish(s);
    }
    // During a pass, erasing would shift the entries the outer loop still has to visit, so that
    // pass compacts at its end instead.
    if (mPassDepth == 0) Compact();
}

void RoutineScheduler::StopAllOf(const GameObject* owner) {
    StopWhere([owner](const RoutineState& s) { return s.owner == owner; });
}

void RoutineScheduler::StopAllStartedBy(const void* starter) {
    StopWhere([starter](const RoutineState& s) { return s.starter == starter; });
}

void RoutineScheduler::StopAll() {
    StopWhere([](const RoutineState&) { return true; });
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred pred) {
    ++mPassDepth;
    // Fixed before the loop, so routines started during the pass are not visited by it; Start has
    // already run them to their first wait.
    const std::size_t n = mRoutines.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Index, not reference: a resumed routine may start others and grow the vector.
        RoutineState* s = mRoutines[i].get();
        if (s->done) {
            mNeedsCompact = true;
            continue;
        }
        if (s->running) continue;
        if (s->stopRequested) {
            Finish(*s);
            continue;
        }
        if (pred(*s)) Resume(*s);
    }
    --mPassDepth;
    if (mPassDepth == 0 && mNeedsCompact) Compact();
}

void RoutineScheduler::ResumeFixedTick() {
    // A wait begun in tick 5 resumes in tick 6 at the earliest, even if the pass for tick 5 is
    // still to come.
    ResumeWhere(
        [](const RoutineState& s) { return s.wait == WaitKind::FixedTick && Time::fixedTickCount > s.beganTick; });
}

void RoutineScheduler::ResumeFrame() {
    ResumeWhere([](const RoutineState& s) {
        // Holds for every kind below: even WaitForSeconds{0} waits for a later frame.
        if (Time::frameCount <= s.beganFrame) return false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                // The small tolerance absorbs rounding in summed frame times: a 0.5 s wait begun
                // at 10.0 ends once time reaches about 10.499999.
                return Time::time - s.beganTime >= static_cast<double>(s.seconds) - 1e-6;
            case WaitKind::Until:
                return s.untilThunk(s.untilObject);
            case WaitKind::Routine: {
                auto awaited = s.awaited.lock();
                // An expired pointer means the awaited routine has ended and its entry was
                // compacted away, so it counts as done.
                return !awaited || awaited->done;
            }
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // No frame comparison here: a wait begun during Update ends in the same frame. A routine that
    // waits for the end of frame again inside this pass is not resumed twice, as each index is
    // visited once.
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    mNeedsCompact = false;
    std::erase_if(mRoutines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(mRoutines.begin(), mRoutines.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
