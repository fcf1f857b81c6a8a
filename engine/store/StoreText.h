// The text form of the preferences store's file: one JSON object of string values, one key per line,
// keys sorted. Reading salvages what it can: a value that is not a string (a hand-edited 7, a record
// written as an object) is kept as its compact JSON text, which is what the game would have stored.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::StoreText {

using Values = std::map<std::string, std::string, std::less<>>;
// The values as a store keeps them: each text shared, so that a snapshot for the writer copies no
// text, whatever the size of the store.
using Shared = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

Shared Share(Values values);

struct Parsed {
    bool readable = false;  // an object that parsed; false leaves values empty
    std::string problem;    // why it is not readable
    Values values;
    std::vector<std::string> salvaged;  // keys whose value was not a string and was kept as JSON text
};

Parsed Parse(std::string_view text);

// The file's text for these values. Bytes that are not UTF-8 are written as U+FFFD.
std::string Write(const Shared& values);

}  // namespace engine::StoreText
