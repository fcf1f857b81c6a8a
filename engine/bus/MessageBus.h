// The message bus: listeners sign up for a message (see Message.h: a name and zero to four argument
// types) with a handler that takes those arguments, and a broadcast of it calls every listener of that
// name. A handler or an argument that does not fit the message does not compile. Listeners may be
// added or removed during a broadcast. Messages are told apart by name: should two constants give one
// name different argument types, a listener of the one is logged as an error and skipped by a
// broadcast of the other.
// A listener added with a component as its owner is bound to it: it is no longer called once the
// component is marked for destruction, and dropped at the next broadcast, so nobody unsubscribes by
// hand. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/bus/Message.h"
#include "engine/core/Component.h"
#include "engine/core/LifeToken.h"

namespace engine {

// Identifies one added listener; 0 is never handed out.
using ListenerId = std::uint64_t;

namespace bus_detail {

std::string TypeName(const std::type_info& type);

template <class... Ts>
std::string SignatureName() {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + TypeName(typeid(Ts))), ...);
    return "(" + names + ")";
}

}  // namespace bus_detail

class MessageBus {
public:
    MessageBus() = default;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    // Adds a listener for message; handler takes its arguments (a generic lambda will do).
    // owner, if given, lets RemoveListeners(owner) take away everything one object added.
    template <class... Args, class F>
    requires std::is_invocable_v<F&, const Args&...> ListenerId AddListener(const Message<Args...>& message,
                                                                            F&& handler, const void* owner = nullptr) {
        return AddTyped<Args...>(message.name, std::forward<F>(handler), owner, nullptr);
    }
    // The same, bound to a component owner: it lives as long as the component does.
    template <class... Args, class F>
    requires std::is_invocable_v<F&, const Args&...> ListenerId AddListener(const Message<Args...>& message,
                                                                            F&& handler, const Component* owner) {
        return AddTyped<Args...>(message.name, std::forward<F>(handler), owner, owner);
    }

    // False if the id is unknown (already removed, or cleaned up).
    bool RemoveListener(ListenerId id);
    // Removes every listener added with this owner; returns how many.
    int RemoveListeners(const void* owner);
    // Removes every listener of every message.
    void Cleanup();

    // Calls each listener of message with these arguments, converted to the message's types; one
    // that would narrow (a long for an int) does not compile: convert it first.
    template <class... Args, class... Given>
    requires(sizeof...(Args) == sizeof...(Given)) &&
        (bus_detail::PassesAs<Given, Args> && ...) void Broadcast(const Message<Args...>& message,
                                                                  const Given&... args) {
        BroadcastTyped<Args...>(message.name, args...);
    }

    template <class... Args>
    int ListenerCount(const Message<Args...>& message) const {
        return CountOf(message.name);
    }
    template <class... Args>
    bool HasListener(const Message<Args...>& message) const {
        return CountOf(message.name) > 0;
    }

private:
    struct Listener {
        Listener(std::type_index type, const void* by, const Component* boundTo)
            : signature(type), owner(by), bound(boundTo != nullptr), life(boundTo) {}
        virtual ~Listener() = default;
        // False once a bound owner is marked for destruction or gone.
        bool OwnerLives() const { return !bound || life; }
        ListenerId id = 0;
        std::type_index signature;
        const void* owner;
        bool bound;
        Ref<const Component> life;
        std::string signatureName;
        bool removed = false;  // set when removed while a broadcast still holds it
    };
    template <class... Ts>
    struct TypedListener final : Listener {
        template <class F>
        TypedListener(F&& f, const void* by, const Component* boundTo)
            : Listener(typeid(void(Ts...)), by, boundTo), handler(std::forward<F>(f)) {}
        std::function<void(Ts...)> handler;
    };

    template <class... Ts, class F>
    ListenerId AddTyped(std::string_view message, F&& handler, const void* owner, const Component* boundTo) {
        auto listener = std::make_shared<TypedListener<Ts...>>(std::forward<F>(handler), owner, boundTo);
        listener->signatureName = bus_detail::SignatureName<Ts...>();
        return Add(message, std::move(listener));
    }

    template <class... Ts, class... Given>
    void BroadcastTyped(std::string_view message, const Given&... args) {
        std::vector<std::shared_ptr<Listener>> listeners = Snapshot(message);
        if (listeners.empty()) return;
        const std::tuple<Ts...> values{args...};
        const std::type_index signature = typeid(void(Ts...));
        for (const auto& listener : listeners) {
            if (listener->removed) continue;
            if (!listener->OwnerLives()) {
                RemoveListener(listener->id);
                continue;
            }
            if (listener->signature != signature) {
                ReportMismatch(message, *listener, bus_detail::SignatureName<Ts...>());
                continue;
            }
            auto& typed = static_cast<TypedListener<Ts...>&>(*listener);
            std::apply([&](const Ts&... v) { typed.handler(v...); }, values);
        }
    }

    ListenerId Add(std::string_view message, std::shared_ptr<Listener> listener);
    int CountOf(std::string_view message) const;
    // The listeners at the start of a broadcast: ones added during it wait for the next broadcast.
    std::vector<std::shared_ptr<Listener>> Snapshot(std::string_view message) const;
    void ReportMismatch(std::string_view message, const Listener& listener, const std::string& sent) const;

    std::map<std::string, std::vector<std::shared_ptr<Listener>>, std::less<>> mListeners;
    std::unordered_map<ListenerId, std::string> mMessageOf;
    ListenerId mNextId = 1;
};

}  // namespace engine
