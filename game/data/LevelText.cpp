/*
 * Parses level text into numbers, pieces, lines and floors of cells, where commas part the floors
 * and semicolons the cells within one. A bad cell does not stop the decoding: ParseInt returns
 * nothing, and DecodeFloors stores 0 in its place so that later cells keep their columns. Only the
 * first such problem is reported.
 */
#include "game/data/LevelText.h"

#include <limits>

namespace level_text {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The limit is a magnitude, one larger for negative numbers, so -2147483648 parses while
    // 2147483648 does not. It needs 64 bits to be held.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit stops the value before it can overflow 64 bits, however long
        // the text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        // Without a further separator substr takes all that is left, so "a,,b" gives three pieces
        // with an empty middle one, and empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return ends a line only together with a line feed; alone it stays in the line
        // as a character.
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] != '\n' && !crlf) {
            line += text[i];
            continue;
        }
        if (crlf) ++i;
        if (!line.empty()) lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is emptied before the next line is
        // gathered.
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

DecodedFloors DecodeFloors(std::string_view text) {
    DecodedFloors decoded;
    std::size_t floor = 0;
    while (true) {
        const std::size_t end = text.find(',');
        const std::string_view segment = text.substr(0, end);
        // An empty segment makes no floor and is not counted: "1;2,,3" gives the floors {1, 2} and
        // {3}, and an error in the second would name floor 1.
        if (!segment.empty()) {
            std::vector<int>& cells = decoded.floors.emplace_back();
            std::string_view rest = segment;
            while (true) {
                const std::size_t cut = rest.find(';');
                const std::string_view cell = rest.substr(0, cut);
                const std::optional<std::int32_t> value = ParseInt(cell);
                if (!value && decoded.error.empty()) {
                    decoded.error =
                        "floor " + std::to_string(floor) + ", column " + std::to_string(cells.size()) + ": " +
                        (cell.empty() ? std::string("an empty cell") : Quoted(cell) + " is not a whole number");
                }
                cells.push_back(value.value_or(0));
                if (cut == std::string_view::npos) break;
                rest.remove_prefix(cut + 1);
            }
            ++floor;
        }
        if (end == std::string_view::npos) return decoded;
        text.remove_prefix(end + 1);
    }
}

int ConfigTarget(std::string_view line, std::string* error) {
    if (line.empty()) return kDefaultTarget;
    const std::vector<std::string> columns = Split(line, ',');
    // The target is the fourth column. A shorter line takes the default without an error, while
    // "a,b,c,0" takes it and reports one.
    if (columns.size() <= 3) return kDefaultTarget;
    const std::optional<std::int32_t> target = ParseInt(columns[3]);
    if (target && *target > 0) return *target;
    if (error) *error = "the target " + Quoted(columns[3]) + " is not a positive whole number";
    return kDefaultTarget;
}

}  // namespace level_text
