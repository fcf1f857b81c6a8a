// A message of the bus, named once with the types of its arguments:
//   inline constexpr engine::Message<AdBase*, int> kAdEvent{"MESSAGE_ADSDK_EVENT"};
// Listeners and broadcasts name the message by its constant, so a handler or an argument of the wrong
// type does not compile. Arguments are named as the values the listeners receive (int,
// std::string); text travels as std::string whatever form a broadcast writes it in.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace bus_detail {
// Text in a form other than std::string.
template <class T>
inline constexpr bool kIsTextView =
    std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
}  // namespace bus_detail

template <class... Args>
struct Message {
    static_assert(sizeof...(Args) <= 4, "a message carries at most four arguments");
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "name the arguments as values, without const or a reference");
    static_assert((!bus_detail::kIsTextView<Args> && ...), "text travels as std::string");

    std::string_view name;
};

namespace bus_detail {

// A value given to a broadcast passes as argument type To when it converts without narrowing (an int
// for a long, a derived pointer for a base pointer, a literal for std::string), or when it is text.
template <class From, class To>
concept PassesAs = (std::convertible_to<const From&, To> && requires(const From& from) { To{from}; }) ||
                   (std::same_as<To, std::string> && std::convertible_to<const From&, std::string_view>);

}  // namespace bus_detail

}  // namespace engine
