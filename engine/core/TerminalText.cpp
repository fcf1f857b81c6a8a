#include "engine/core/TerminalText.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine::TerminalText {
namespace {

// Length of the UTF-8 sequence of a printable character at text[i], 0 if none: C1 controls (U+0080 to
// U+009F, C2 80 to C2 9F) are well formed but not printable.
std::size_t PrintableLength(std::string_view text, std::size_t i) {
    const std::size_t length = Utf8::SequenceLength(text, i);
    const bool c1 =
        length == 2 && static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    return c1 ? 0 : length;
}

}  // namespace

void Append(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= 0x20 && text[i] < 0x7F) ++i;
        out.append(text.data() + start, i - start);
        if (i == text.size()) break;
        const std::size_t length = PrintableLength(text, i);
        if (length > 0) {
            out.append(text.data() + i, length);
            i += length;
        } else {
            // A C1 control is one character, one '?'; any other byte that starts no printable one is one too.
            out.push_back('?');
            i += std::max<std::size_t>(Utf8::SequenceLength(text, i), 1);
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
