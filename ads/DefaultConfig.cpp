/*
 * Turns comma-separated settings text into a map from name to text and answers lookups from that
 * map. Init reads the resource, stores the parsed map and then raises the ready flag. An absent
 * name reads as an empty string, so a caller cannot tell it from a setting whose text is empty.
 */
#include "ads/DefaultConfig.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

std::map<std::string, std::string> DefaultConfig::Parse(std::string_view text) {
    std::map<std::string, std::string> params;
    bool header = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        // Plain splitting without quoting: "a,b,c,d" gives four columns and stores c under a, so a
        // comma inside the text would cut it short. An empty line gives one empty column and is
        // dropped below.
        std::vector<std::string_view> columns;
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            columns.push_back(
                line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        if (columns.size() < 3) continue;
        params[std::string(columns[0])] = std::string(columns[2]);
    }
    return params;
}

std::map<std::string, std::string> DefaultConfig::ReadResource() {
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Debug::LogWarning(std::string("DefaultConfig: the resource ") + kResource + " is missing");
        return {};
    }
    return Parse(*text);
}

void DefaultConfig::Init() {
    defaultParams = ReadResource();
    for (const auto& [key, value] : defaultParams) {
        engine::Debug::Log("DefaultConfig init key: " + key + ", val: " + value);
    }
    // Raised even when the resource was missing: ready means the read was tried, not that settings
    // exist.
    ready = true;
}

std::string DefaultConfig::GetValue(const std::string& key) {
    auto it = defaultParams.find(key);
    return it == defaultParams.end() ? std::string() : it->second;
}
