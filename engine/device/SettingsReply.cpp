/*
 * Checks a JSON text and turns it into a map of settings, all or nothing: the first setting that
 * breaks a rule rejects the whole text, so a caller never gets a partial set. An empty object is
 * valid and gives an empty map.
 */
#include "engine/device/SettingsReply.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace engine::SettingsReply {

std::optional<Values> Parse(std::string_view text, std::string* why) {
    // The reason is written on failure alone; on success why keeps what it held.
    auto fail = [why](std::string reason) -> std::optional<Values> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!JsonDepth::Within(text)) return fail(JsonDepth::TooDeep());
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // Parsing does not throw here, so bad JSON shows up as a discarded value.
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("not a JSON object");
    if (json.size() > kMaxKeys) return fail("more than " + std::to_string(kMaxKeys) + " settings");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (key.empty() || key.size() > kMaxKeyBytes) return fail("a setting name is empty or too long");
        if (!value.is_string()) return fail("the setting \"" + key + "\" is not a text");
        const auto& setting = value.get_ref<const std::string&>();
        if (setting.size() > kMaxValueBytes) return fail("the setting \"" + key + "\" is too long");
        values.emplace(key, setting);
    }
    return values;
}

}  // namespace engine::SettingsReply
