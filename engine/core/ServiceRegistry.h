// A scene's services: one slot per kind of service, indexed by a number each kind is given once per
// run, so finding a service is an array read. A slot holds the service while it lives; once the
// service it held has gone it says so, and stays empty for the rest of the scene. Frame thread only,
// as the scene is.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ServiceRegistry {
public:
    using Id = std::uint32_t;
    // What a kind of service holds before it is given its number: no slot has it.
    static constexpr Id kNoId = ~Id{0};

    // A number no other kind of service has.
    static Id NewId() { return sNextId++; }

    // The service in slot id, or none.
    Component* Find(Id id) const { return id < mSlots.size() ? mSlots[id].service : nullptr; }
    // True once the service slot id held has gone.
    bool Gone(Id id) const { return id < mSlots.size() && mSlots[id].gone; }
    void Set(Id id, Component* service) {
        if (id >= mSlots.size()) mSlots.resize(id + 1);
        mSlots[id] = {service, false};
    }
    // The service is going: its slot is emptied and marked gone, if it is the one the slot holds.
    void Remove(Id id, const Component* service) {
        if (service && Find(id) == service) mSlots[id] = {nullptr, true};
    }

private:
    struct Slot {
        Component* service = nullptr;
        bool gone = false;
    };
    std::vector<Slot> mSlots;
    static inline Id sNextId = 0;
};

}  // namespace engine
