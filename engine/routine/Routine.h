// Resumable routines: C++20 coroutines advanced by the frame loop. A routine is started on a component
// (Component::StartCoroutine), runs at once up to its first wait, and then resumes as its wait allows:
//   co_await NextFrame{};            co_await WaitForEndOfFrame{};
//   co_await WaitForSeconds{0.5f};   co_await WaitForFixedUpdate{};
//   co_await WaitUntil{[&] { return ready; }};   co_await otherHandle;  (another routine)
// Waiting costs no heap allocation: the wait lives in the coroutine frame, and frames are reused.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routine/RoutineFrames.h"

namespace engine {

class GameObject;
class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, Seconds, FixedTick, Until, Routine };

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames are kept and reused (RoutineFrames).
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Free(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }
    Handle Release() { return std::exchange(mHandle, {}); }
    explicit operator bool() const { return static_cast<bool>(mHandle); }

private:
    Handle mHandle;
};

// Book-keeping of one started routine; owned by the scheduler.
struct RoutineState {
    Routine::Handle handle;
    GameObject* owner = nullptr;
    const void* starter = nullptr;  // the component that started it
    WaitKind wait = WaitKind::None;
    std::int64_t beganFrame = 0;
    std::int64_t beganTick = 0;
    double beganTime = 0;
    float seconds = 0;
    const void* untilObject = nullptr;
    bool (*untilThunk)(const void*) = nullptr;
    std::weak_ptr<RoutineState> awaited;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

// Refers to a started routine; can stop it and be awaited by another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : mState(std::move(state)) {}
    bool IsRunning() const {
        auto s = mState.lock();
        return s && !s->done;
    }
    void Stop();
    const std::weak_ptr<RoutineState>& State() const { return mState; }

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> mState;
};

namespace detail {
void MarkWait(Routine::Handle h, WaitKind kind);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::MarkWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::MarkWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::MarkWait(h, WaitKind::FixedTick); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which the condition holds (checked after Update).
template <class Fn>
struct WaitUntil {
    Fn condition;
    explicit WaitUntil(Fn fn) : condition(std::move(fn)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::MarkWait(h, WaitKind::Until);
        RoutineState* s = h.promise().state;
        s->untilObject = this;
        s->untilThunk = [](const void* self) {
            return static_cast<bool>(static_cast<const WaitUntil*>(self)->condition());
        };
    }
    void await_resume() const noexcept {}
};
template <class Fn>
WaitUntil(Fn) -> WaitUntil<Fn>;

}  // namespace engine
