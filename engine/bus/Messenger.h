// The game's message bus: a static facade, named as engine users know it, over one MessageBus for the
// whole run. Messages are constants naming the message and its zero to four argument types (Message.h):
//   Messenger::AddListener(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [this] { ... }, this);
//   Messenger::Broadcast(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE);
#pragma once

#include <type_traits>
#include <utility>

#include "engine/bus/MessageBus.h"

namespace engine {

class Messenger {
public:
    static MessageBus& Bus();

    template <class... Args, class F>
    requires std::is_invocable_v<F&, const Args&...>
    static ListenerId AddListener(const Message<Args...>& message, F&& handler, const void* owner = nullptr) {
        return Bus().AddListener(message, std::forward<F>(handler), owner);
    }
    // Bound to a component owner: the listener goes when the component does.
    template <class... Args, class F>
    requires std::is_invocable_v<F&, const Args&...>
    static ListenerId AddListener(const Message<Args...>& message, F&& handler, const Component* owner) {
        return Bus().AddListener(message, std::forward<F>(handler), owner);
    }
    static bool RemoveListener(ListenerId id) { return Bus().RemoveListener(id); }
    static int RemoveListeners(const void* owner) { return Bus().RemoveListeners(owner); }
    template <class... Args, class... Given>
    requires(sizeof...(Args) == sizeof...(Given)) &&
        (bus_detail::PassesAs<Given, Args> && ...) static void Broadcast(const Message<Args...>& message,
                                                                         const Given&... args) {
        Bus().Broadcast(message, args...);
    }
    // Removes every listener of every message (on a scene change, or when the bus's helper is disabled).
    static void Cleanup() { Bus().Cleanup(); }
};

}  // namespace engine
