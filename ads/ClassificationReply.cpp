/*
 * Turns the service's reply text into two flags, or into nothing when the text is too deep,
 * malformed or lacks an integer field.
 */
#include "ads/ClassificationReply.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

std::optional<ClassificationReply> ClassificationReply::Parse(const std::string& text) {
    if (!engine::JsonDepth::Within(text)) return std::nullopt;
    // Exceptions are switched off, so bad JSON comes back as a discarded value that the is_object
    // test rejects.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto hit = json.find("is_hit");
    const auto teu = json.find("is_teu");
    if (hit == json.end() || teu == json.end() || !hit->is_number_integer() || !teu->is_number_integer()) {
        return std::nullopt;
    }
    // Compared as JSON numbers, so a huge unsigned value is simply "not 1".
    return ClassificationReply{*hit == 1, *teu == 1};
}
