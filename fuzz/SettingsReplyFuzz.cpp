// Fuzzes the remote-settings reply. Beyond "no crash, no sanitizer report, no hang": a reply is taken
// or refused with a reason; what is taken lies within the limits and, written back as JSON, is taken
// again as the very same settings.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/SettingsReply.h"
#include "fuzz/FuzzPromise.h"

namespace {

namespace reply = engine::SettingsReply;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto values = reply::Parse(text, &why);
    if (!values) {
        CheckPromise(!why.empty(), "a refused reply says why");
        return 0;
    }
    CheckPromise(values->size() <= reply::kMaxKeys, "no more settings than the limit");
    nlohmann::json again = nlohmann::json::object();
    for (const auto& [key, value] : *values) {
        CheckPromise(!key.empty() && key.size() <= reply::kMaxKeyBytes, "names within the limit");
        CheckPromise(value.size() <= reply::kMaxValueBytes, "texts within the limit");
        again[key] = value;
    }
    const auto reread = reply::Parse(again.dump());
    CheckPromise(reread && *reread == *values, "the settings written back are taken as themselves");
    return 0;
}
