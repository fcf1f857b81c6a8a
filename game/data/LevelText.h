// The level text: a level is a type string and a value string of the same shape, floors separated by
// "," (empty floors skipped) and cells by ";", each cell a decimal integer; floor 0 is the lowest.
// A configuration line is integers separated by ","; its fourth column is the one-shot target.
// Nothing here throws or logs: bad text reads as empty cells and the first problem is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level_text {

using Floors = std::vector<std::vector<int>>;

// A 32-bit decimal integer with an optional sign, blanks allowed around it; none for anything else.
std::optional<std::int32_t> ParseInt(std::string_view text);

// The text's lines, "\r\n" read as "\n", empty lines dropped.
std::vector<std::string> SplitLines(std::string_view text);

// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

struct DecodedFloors {
    Floors floors;
    std::string error;  // the first unreadable cell, empty when every cell was read; such cells read 0
};
DecodedFloors DecodeFloors(std::string_view text);

// The one-shot target of a configuration line: its fourth column, or kDefaultTarget when the line
// has fewer columns. A fourth column that is not a positive integer also gives kDefaultTarget, with
// the reason in error (a target of 0 would divide the completion rate by zero).
constexpr int kDefaultTarget = 50;
int ConfigTarget(std::string_view line, std::string* error = nullptr);

}  // namespace level_text
