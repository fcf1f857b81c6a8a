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

class GameObject;
class Component;
// Destroy was called on the object, or on one of its parents, and the destroy pass has not yet run.
bool IsPendingDestroy(const GameObject* object);
// The same for a component: it or its object is marked.
bool IsPendingDestroy(const Component* component);
// Anything else with a life token (an engine system) is never marked: only the token ends it.
inline bool IsPendingDestroy(const void* /*other*/) { return false; }

// What a watcher keeps of a token: alive while the token lives and has not begun a new life.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const {
        const auto state = mState.lock();
        return state && state->alive && state->life == mLife;
    }

private:
    friend class LifeToken;
    struct State {
        bool alive = true;
        std::uint32_t life = 0;
    };
    LifeWatch(const std::shared_ptr<State>& state, std::uint32_t life) : mState(state), mLife(life) {}
    std::weak_ptr<const State> mState;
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
    std::shared_ptr<LifeWatch::State> mState;
};

// A non-owning reference to a game object or a component. It answers "alive and not pending
// destruction": it reads null from the moment Destroy is called on its object, a parent of it, or
// the component itself, and stays null after the object is freed.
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
    T* Get() const {
        if (!mToken.Alive()) return nullptr;
        return IsPendingDestroy(mObject) ? nullptr : mObject;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mObject = nullptr;
    LifeWatch mToken;
};

}  // namespace engine
