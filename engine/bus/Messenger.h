// The game's message bus: a static facade, named as engine users know it, over one MessageBus for the
// whole run. Messages are names such as "MESSAGE_REWARDED_VIDEO_COMPLETE" with zero to four arguments.
//   Messenger::AddListener("MESSAGE_REWARDED_VIDEO_COMPLETE", [this] { ... }, this);
//   Messenger::Broadcast("MESSAGE_REWARDED_VIDEO_COMPLETE");
#pragma once

#include <string_view>
#include <utility>

#include "engine/bus/MessageBus.h"

namespace engine {

class Messenger {
public:
    static MessageBus& Bus();

    template <class... Args, class F>
    static ListenerId AddListener(std::string_view message, F&& handler, const void* owner = nullptr) {
        return Bus().AddListener<Args...>(message, std::forward<F>(handler), owner);
    }
    // Bound to a component owner: the listener goes when the component does.
    template <class... Args, class F>
    static ListenerId AddListener(std::string_view message, F&& handler, const Component* owner) {
        return Bus().AddListener<Args...>(message, std::forward<F>(handler), owner);
    }
    static bool RemoveListener(ListenerId id) { return Bus().RemoveListener(id); }
    static int RemoveListeners(const void* owner) { return Bus().RemoveListeners(owner); }
    template <class... Args>
    static void Broadcast(std::string_view message, const Args&... args) {
        Bus().Broadcast<Args...>(message, args...);
    }
    // Removes every listener of every message (on a scene change, or when the bus's helper is disabled).
    static void Cleanup() { Bus().Cleanup(); }
};

}  // namespace engine
