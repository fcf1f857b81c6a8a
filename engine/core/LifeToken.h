// Lets code hold a pointer to an engine object and ask later whether it still lives, the way a
// destroyed engine object compares equal to null: the object owns a token, references watch it.
#pragma once

#include <memory>

namespace engine {

class LifeToken {
public:
    LifeToken() : mAlive(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { *mAlive = false; }
    void Kill() { *mAlive = false; }
    bool Alive() const { return *mAlive; }
    std::weak_ptr<bool> Watch() const { return mAlive; }

private:
    std::shared_ptr<bool> mAlive;
};

// A non-owning reference that reads as null once its object is destroyed (or marked for destruction).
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
        mToken = object ? object->Token().Watch() : std::weak_ptr<bool>{};
    }
    T* Get() const {
        auto alive = mToken.lock();
        return alive && *alive ? mObject : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mObject = nullptr;
    std::weak_ptr<bool> mToken;
};

}  // namespace engine
