// Fuzz target for the level text: any bytes given as a resource, a type or value string or a
// configuration line must decode without a crash or a hang, report bad text as an error, and keep
// what the boards rely on (no empty line, no empty floor, a positive target).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/LevelText.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Encode(const level_text::Floors& floors) {
    std::string text;
    for (const std::vector<int>& floor : floors) {
        if (!text.empty()) text += ',';
        for (std::size_t c = 0; c < floor.size(); ++c) text += (c ? ";" : "") + std::to_string(floor[c]);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const std::string& line : level_text::SplitLines(text)) {
        Require(!line.empty());
        Require(line.find('\n') == std::string::npos);
        std::string error;
        Require(level_text::ConfigTarget(line, &error) > 0);
    }

    const level_text::DecodedFloors decoded = level_text::DecodeFloors(text);
    for (const std::vector<int>& floor : decoded.floors) Require(!floor.empty());
    if (decoded.error.empty()) {
        // Well-formed text survives a round trip through its canonical form.
        const level_text::DecodedFloors again = level_text::DecodeFloors(Encode(decoded.floors));
        Require(again.error.empty() && again.floors == decoded.floors);
    }
    return 0;
}
