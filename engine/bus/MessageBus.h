// A string-keyed message bus: listeners sign up for a message name with a handler of zero to four typed
// arguments, and a broadcast calls every listener of that name. Listeners may be added or removed during
// a broadcast; a listener whose argument types differ from the broadcast's is logged as an error and skipped.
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

#include "engine/core/Component.h"
#include "engine/core/LifeToken.h"

namespace engine {

// Identifies one added listener; 0 is never handed out.
using ListenerId = std::uint64_t;

namespace bus_detail {

// Text travels as std::string whatever form the caller wrote it in, so Broadcast("M", "literal")
// reaches a listener of std::string and const std::string&.
template <class T>
struct Arg {
    using type = std::remove_cvref_t<T>;
};
template <class T>
requires std::is_same_v < std::decay_t<T>,
char* > || std::is_same_v<std::decay_t<T>, const char*> ||
    std::is_same_v<std::remove_cvref_t<T>, std::string_view> struct Arg<T> {
    using type = std::string;
};
template <class T>
using ArgT = typename Arg<T>::type;

// The parameter list of a handler with one call signature (function, function pointer, lambda, std::function).
template <class F, class = void>
struct Params {
    static constexpr bool known = false;
};
template <class R, class... A>
struct Params<R (*)(A...), void> {
    static constexpr bool known = true;
    using type = std::tuple<A...>;
};
template <class R, class... A>
struct Params<R(A...), void> : Params<R (*)(A...)> {};
template <class M>
struct MemberParams;
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...)> : Params<R (*)(A...)> {};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) const> : Params<R (*)(A...)> {};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) noexcept> : Params<R (*)(A...)> {};
template <class C, class R, class... A>
struct MemberParams<R (C::*)(A...) const noexcept> : Params<R (*)(A...)> {};
template <class F>
struct Params<F, std::void_t<decltype(&F::operator())>> : MemberParams<decltype(&F::operator())> {};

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
    static constexpr std::size_t kMaxArguments = 4;

    MessageBus() = default;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    // Adds a listener for message. Its argument types come from the handler's parameters, or from
    // explicit template arguments (needed for generic lambdas): AddListener<int>("M", handler).
    // owner, if given, lets RemoveListeners(owner) take away everything one object added.
    template <class... Args, class F>
    ListenerId AddListener(std::string_view message, F&& handler, const void* owner = nullptr) {
        return AddDeduced<Args...>(message, std::forward<F>(handler), owner, nullptr);
    }
    // The same, bound to a component owner: it lives as long as the component does.
    template <class... Args, class F>
    ListenerId AddListener(std::string_view message, F&& handler, const Component* owner) {
        return AddDeduced<Args...>(message, std::forward<F>(handler), owner, owner);
    }

    // False if the id is unknown (already removed, or cleaned up).
    bool RemoveListener(ListenerId id);
    // Removes every listener added with this owner; returns how many.
    int RemoveListeners(const void* owner);
    // Removes every listener of every message.
    void Cleanup();

    // Calls each listener of message with these arguments. Argument types are taken as written
    // (5 is int, 5L is long); name them explicitly to convert: Broadcast<int>("M", count).
    template <class... Args>
    void Broadcast(std::string_view message, const Args&... args) {
        BroadcastTyped<bus_detail::ArgT<Args>...>(message, args...);
    }

    int ListenerCount(std::string_view message) const;
    bool HasListener(std::string_view message) const { return ListenerCount(message) > 0; }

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

    template <class... Args, class F>
    ListenerId AddDeduced(std::string_view message, F&& handler, const void* owner, const Component* boundTo) {
        using Handler = std::decay_t<F>;
        if constexpr (sizeof...(Args) > 0 || !bus_detail::Params<Handler>::known) {
            return AddTyped<bus_detail::ArgT<Args>...>(message, std::forward<F>(handler), owner, boundTo);
        } else {
            return [&]<class... A>(std::type_identity<std::tuple<A...>>) {
                return AddTyped<bus_detail::ArgT<A>...>(message, std::forward<F>(handler), owner, boundTo);
            }(std::type_identity<typename bus_detail::Params<Handler>::type>{});
        }
    }

    template <class... Ts, class F>
    ListenerId AddTyped(std::string_view message, F&& handler, const void* owner, const Component* boundTo) {
        static_assert(sizeof...(Ts) <= kMaxArguments, "a message carries at most four arguments");
        static_assert(std::is_invocable_v<F&, const Ts&...>, "the handler cannot take these argument types");
        auto listener = std::make_shared<TypedListener<Ts...>>(std::forward<F>(handler), owner, boundTo);
        listener->signatureName = bus_detail::SignatureName<Ts...>();
        return Add(message, std::move(listener));
    }

    template <class... Ts, class... Given>
    void BroadcastTyped(std::string_view message, const Given&... args) {
        static_assert(sizeof...(Ts) <= kMaxArguments, "a message carries at most four arguments");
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
    // The listeners at the start of a broadcast: ones added during it wait for the next broadcast.
    std::vector<std::shared_ptr<Listener>> Snapshot(std::string_view message) const;
    void ReportMismatch(std::string_view message, const Listener& listener, const std::string& sent) const;

    std::map<std::string, std::vector<std::shared_ptr<Listener>>, std::less<>> mListeners;
    std::unordered_map<ListenerId, std::string> mMessageOf;
    ListenerId mNextId = 1;
};

}  // namespace engine
