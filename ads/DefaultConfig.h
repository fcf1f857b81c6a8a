// The settings read from the text resource "Text/default": a header line, then one line per setting,
// comma-separated, with the setting's name in the first column and its text in the third. The game
// bundles it as the offline defaults of the remote-settings service.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/RemoteConfigProvider.h"

class DefaultConfig : public RemoteConfigProvider {
public:
    static constexpr const char* kResource = "Text/default";

    std::map<std::string, std::string> defaultParams;
    bool ready = false;

    // The settings of such a text; lines with fewer than three columns are skipped.
    static std::map<std::string, std::string> Parse(std::string_view text);
    // The bundled resource's settings (none, logged, when it is missing).
    static std::map<std::string, std::string> ReadResource();

    void Init() override;
    std::string GetValue(const std::string& key) override;
    bool Ready() override { return ready; }
};
