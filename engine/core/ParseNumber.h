// Reads a whole number or a decimal from text that must hold nothing else ("12", "-3.5"; not "12x"
// or " 12"), without locales or exceptions: for command lines, scripts and other outside text.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace engine
