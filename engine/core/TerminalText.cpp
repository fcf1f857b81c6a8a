#include "engine/core/TerminalText.h"

namespace engine::TerminalText {
namespace {

// Length of the well-formed UTF-8 sequence of a printable character at text[i], 0 if none (C1 controls,
// U+0080 to U+009F, are not printable).
std::size_t PrintableUtf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    auto tail = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
    const unsigned c = byte(0);
    if (c == 0xC2) return byte(1) >= 0xA0 && tail(1) ? 2 : 0;
    if (c >= 0xC3 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= lo && byte(1) <= hi && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

void Append(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= 0x20 && text[i] < 0x7F) ++i;
        out.append(text.data() + start, i - start);
        if (i == text.size()) break;
        const std::size_t length = PrintableUtf8Length(text, i);
        if (length > 0) {
            out.append(text.data() + i, length);
            i += length;
        } else {
            // A C1 control in UTF-8 (C2 80 to C2 9F) is one character: one '?'.
            const bool c1 = static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
                            (static_cast<unsigned char>(text[i + 1]) & 0xE0u) == 0x80u;
            out.push_back('?');
            i += c1 ? 2 : 1;
        }
    }
}

std::string Safe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Append(out, text);
    return out;
}

}  // namespace engine::TerminalText
