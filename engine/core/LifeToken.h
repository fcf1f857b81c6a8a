// Lets code hold a pointer to an engine object and ask later whether it still lives, the way a
// destroyed engine object compares equal to null: the object owns a token, references watch it.
//
// The house rules for pointers and callbacks:
// - A raw pointer to an object or component is kept only inside one object's own subtree (a screen
//   to its buttons, a board to its brick container), where the owner outlives what it points at.
// - Anything that crosses subtrees or outlives the frame holds a Ref, which reads null once its
//   object is marked for destruction, or is bound to its owner so that it dies with it: routines
//   (StartCoroutine on the owner), tweens (their target object), bus listeners (AddListener with the
//   owning component), replies from other threads (dropped when their owner is gone).
// - Nothing is unsubscribed or cancelled by hand to stay safe; the binding does it.
// - Engine internals that must see an object up to the moment it is freed (the physics contacts,
//   tweens finishing their frame) watch the token itself (LifeToken::Alive), not a Ref.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Scene;

// What a watcher keeps of a token: alive while the token lives and has not begun a new life.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const { return mState && mState->alive && mState->life == mLife; }
    // Alive and not marked for destruction: what a Ref reads.
    bool Readable() const { return mState && mState->life == mLife && mState->alive && !mState->pending; }

private:
    friend class LifeToken;
    struct State {
        std::uint32_t life = 0;
        bool alive = true;
        // Destroy was called on the object, on one of its parents or on the component, and the destroy
        // pass has not yet run. The scene keeps it for its objects and components; anything else with
        // a life token (an engine system) is never marked: only the token ends it.
        bool pending = false;
    };
    LifeWatch(const std::shared_ptr<State>& state, std::uint32_t life) : mState(state), mLife(life) {}
    // Shared rather than weak: the state and its count are one allocation that a weak watch would
    // keep as long anyway, and a shared one is read without taking a lock on the count.
    std::shared_ptr<const State> mState;
    std::uint32_t mLife = 0;
};

class LifeToken {
public:
    LifeToken() : mState(std::make_shared<LifeWatch::State>()) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { mState->alive = false; }
    void Kill() { mState->alive = false; }
    bool Alive() const { return mState->alive; }
    // A kept object taken back into play begins a new life: every watch taken before reads dead,
    // as if the object had been freed, and no allocation is made.
    void Renew() {
        ++mState->life;
        mState->alive = true;
    }
    LifeWatch Watch() const { return LifeWatch(mState, mState->life); }

private:
    friend class Scene;
    bool Pending() const { return mState->pending; }
    void SetPending(bool pending) { mState->pending = pending; }

    std::shared_ptr<LifeWatch::State> mState;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }
    void Reset(T* object) {
        mObject = object;
        mToken = object ? object->Token().Watch() : LifeWatch{};
    }
    T* Get() const { return mToken.Readable() ? mObject : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mObject = nullptr;
    LifeWatch mToken;
};

}  // namespace engine
