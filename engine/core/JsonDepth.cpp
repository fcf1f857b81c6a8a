#include "engine/core/JsonDepth.h"

#include <cstring>

namespace engine::JsonDepth {

namespace {

// The index of the quote that ends the string opened at text[open], or text.size() if none does. A
// quote after an odd run of backslashes is escaped and goes on the string.
std::size_t StringEnd(std::string_view text, std::size_t open) {
    const char* data = text.data();
    std::size_t from = open + 1;
    while (from < text.size()) {
        const void* found = std::memchr(data + from, '"', text.size() - from);
        if (!found) break;
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        std::size_t run = quote;  // the opening quote stops the run
        while (data[run - 1] == '\\') --run;
        if ((quote - run) % 2 == 0) return quote;
        from = quote + 1;
    }
    return text.size();
}

}  // namespace

bool Within(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '"':
                i = StringEnd(text, i);
                break;
            case '[':
            case '{':
                if (++depth > limit) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

std::string TooDeep() { return "nested deeper than " + std::to_string(kMaxDepth) + " arrays and objects"; }

}  // namespace engine::JsonDepth
