// Fuzzes the option strings of the remote settings. Beyond "no crash, no sanitizer report, no hang",
// each parse keeps its promises: keys are non-empty and unique, each key finds its own value, no key
// or value holds the item separator, and written back as "key=value;..." the table parses to itself.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "ads/OptionTable.h"
#include "fuzz/FuzzPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const OptionTable table = OptionTable::Parse(text);
    std::set<std::string> keys;
    std::string written;
    for (const auto& [key, value] : table.Items()) {
        CheckPromise(!key.empty(), "keys are not empty");
        CheckPromise(key.find('=') == std::string::npos, "a key ends at the first equals sign");
        CheckPromise(key.find(';') == std::string::npos && value.find(';') == std::string::npos, "items end at ';'");
        CheckPromise(keys.insert(key).second, "keys are unique");
        CheckPromise(table.Find(key) && *table.Find(key) == value, "a key finds its value");
        written += key + "=" + value + ";";
    }
    CheckPromise(table.Count() <= size / 2 + 1, "no more items than the text can hold");
    CheckPromise(OptionTable::Parse(written).Items() == table.Items(), "the table written back parses to itself");
    return 0;
}
