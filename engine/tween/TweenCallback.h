// A tween's completion callback. A callable of a few pointers (the usual lambda, or a whole
// std::function) is kept inside the callback, so setting one does not allocate; a larger one is kept
// on the heap. It can be moved, not copied. An empty std::function or a null function pointer makes
// an empty callback.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}  // NOLINT: nullptr reads as "no callback", as for std::function
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TweenCallback> &&
                                                !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                                std::is_invocable_v<std::decay_t<F>&>>>
    TweenCallback(F&& callable) {  // NOLINT: made from any callable, as std::function is
        using Stored = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const Stored&>) {
            if (!static_cast<bool>(callable)) return;
        }
        if constexpr (sizeof(Stored) <= kRoom && alignof(Stored) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Stored>) {
            ::new (static_cast<void*>(mRoom)) Stored(std::forward<F>(callable));
            mOps = &kInlineOps<Stored>;
        } else {
            ::new (static_cast<void*>(mRoom)) Stored*(new Stored(std::forward<F>(callable)));
            mOps = &kHeapOps<Stored>;
        }
    }
    TweenCallback(TweenCallback&& other) noexcept { TakeFrom(other); }
    TweenCallback& operator=(TweenCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    TweenCallback(const TweenCallback&) = delete;
    TweenCallback& operator=(const TweenCallback&) = delete;
    ~TweenCallback() { Reset(); }

    explicit operator bool() const { return mOps != nullptr; }
    void operator()() { mOps->invoke(mRoom); }
    void Reset() {
        if (!mOps) return;
        mOps->destroy(mRoom);
        mOps = nullptr;
    }

private:
    static constexpr std::size_t kRoom = 48;
    struct Ops {
        void (*invoke)(void* room);
        void (*move)(void* to, void* from);  // move-constructs into to and destroys from
        void (*destroy)(void* room);
    };
    template <class T>
    static constexpr Ops kInlineOps{
        [](void* room) { (*static_cast<T*>(room))(); },
        [](void* to, void* from) {
            ::new (to) T(std::move(*static_cast<T*>(from)));
            static_cast<T*>(from)->~T();
        },
        [](void* room) { static_cast<T*>(room)->~T(); },
    };
    template <class T>
    static constexpr Ops kHeapOps{
        [](void* room) { (**static_cast<T**>(room))(); },
        [](void* to, void* from) { ::new (to) T*(*static_cast<T**>(from)); },
        [](void* room) { delete *static_cast<T**>(room); },
    };

    void TakeFrom(TweenCallback& other) noexcept {
        if (!other.mOps) return;
        other.mOps->move(mRoom, other.mRoom);
        mOps = std::exchange(other.mOps, nullptr);
    }

    alignas(std::max_align_t) unsigned char mRoom[kRoom];
    const Ops* mOps = nullptr;
};

}  // namespace engine
