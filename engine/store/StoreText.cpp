/*
 * Converts between the store's JSON text and its maps of strings. Loading goes through Parse,
 * which reports a bad text in its result instead of throwing, and then Share, which wraps each
 * value for cheap snapshots. Saving goes through Write, whose escaping keeps the output readable
 * by Parse. The functions share no state.
 */
#include "engine/store/StoreText.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/Utf8.h"

namespace engine::StoreText {
namespace {

// Appends text as a JSON string. Written by hand because the store's values are whole records and a
// flush happens on every change: runs of plain bytes are copied in one go. Bytes that are not UTF-8
// become U+FFFD, since the reader would refuse the file otherwise.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
            ++i;
        }
        out.append(text.data() + start, i - start);
        // The plain run reached the end, so there is no byte at i to escape.
        if (i == text.size()) break;

        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A length of zero marks a malformed sequence. Only one byte is skipped, so scanning
            // resumes at the next: the bytes FF FF become two replacement characters.
            const size_t length = Utf8::SequenceLength(text, i);
            if (length > 0) {
                out.append(text.data() + i, length);
                i += length;
            } else {
                out.append("\xEF\xBF\xBD");
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default:
                out.append("\\u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
        }
        ++i;
    }
    out.push_back('"');
}

}  // namespace

Parsed Parse(std::string_view text) {
    Parsed parsed;
    // Tested before the parser builds a tree, so a text nested too deeply is refused unparsed.
    if (!JsonDepth::Within(text)) {
        parsed.problem = JsonDepth::TooDeep();
        return parsed;
    }
    // Ordered, so that a record salvaged from an object keeps its members in their order.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error shows up as a discarded value.
    if (root.is_discarded()) {
        parsed.problem = "not valid JSON";
        return parsed;
    }
    if (!root.is_object()) {
        parsed.problem = "not a JSON object";
        return parsed;
    }
    for (auto& [key, value] : root.items()) {
        if (value.is_string()) {
            parsed.values.emplace(key, value.get<std::string>());
        } else {
            // A number 7 becomes the text 7, and {"a": 1} becomes {"a":1}.
            parsed.values.emplace(key, value.dump());
            parsed.salvaged.push_back(key);
        }
    }
    // Set last, so each refusal above returns with readable still false.
    parsed.readable = true;
    return parsed;
}

// Takes the map by value so that the texts can be moved out; the keys are const in a map and are
// copied.
Shared Share(Values values) {
    Shared shared;
    for (auto& [key, value] : values) shared.emplace(key, std::make_shared<const std::string>(std::move(value)));
    return shared;
}

std::string Write(const Shared& values) {
    // An estimate for reserve only; escapes can exceed it and the string then grows. One pair a, b
    // gives 4 + 1 + 1 + 8 = 14, plus 14 / 8 = 1, so 15 bytes, exactly what is written.
    size_t size = 4;
    for (const auto& [key, value] : values) size += key.size() + value->size() + 8;
    std::string text;
    text.reserve(size + size / 8);
    text.push_back('{');
    bool first = true;
    for (const auto& [key, value] : values) {
        // The comma goes before every entry but the first, so none trails. With no entries first
        // stays true and the result is {} and a newline.
        text.append(first ? "\n  " : ",\n  ");
        first = false;
        AppendJsonString(text, key);
        text.append(": ");
        AppendJsonString(text, *value);
    }
    text.append(first ? "}\n" : "\n}\n");
    return text;
}

}  // namespace engine::StoreText
