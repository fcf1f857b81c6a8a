// How deeply JSON text nests, measured before the text reaches the JSON library. The library parses
// without recursion, but writing a value back (dump), copying or comparing one recurses once per
// level: a value nested a hundred thousand deep, a couple of hundred kilobytes of brackets, runs
// the stack out. Every reader of text from outside the program (the network, the data folder)
// refuses text nested deeper than kMaxDepth, so nothing that deep is ever held, stored or written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::JsonDepth {

// The deepest text the game writes is a record holding a list of lists (three levels); hand-edited
// files and the maker's lists stay within a handful. 64 leaves room for all of them, and at 64 levels
// the recursive walks above take a few kilobytes of stack even in a sanitizer build.
inline constexpr std::size_t kMaxDepth = 64;

// True when no array or object in text lies more than limit levels deep ("[]" is one level). Brackets
// inside strings do not count; an escaped quote does not end a string. Text that is not JSON is
// measured as far as it goes: it is the parser's to refuse, and the parser never nests deeper than
// this count.
bool Within(std::string_view text, std::size_t limit = kMaxDepth);

// The reason a reader gives for text that is not Within the default limit:
// "nested deeper than 64 arrays and objects".
std::string TooDeep();

}  // namespace engine::JsonDepth
