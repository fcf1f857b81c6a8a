// A fresh run of the analytics SDK stand-ins writing to a temporary folder, and the lines they wrote.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/UmengGameAgent.h"
#include "support/TempFolder.h"

namespace testsupport {

class AnalyticsLogFolder {
public:
    AnalyticsLogFolder() {
        engine::sdk::UMGameAgent::Reset();
        engine::sdk::FacebookSdk::Reset();
        engine::sdk::AnalyticsLogOptions options;
        options.folder = mFolder.Path();
        engine::sdk::AnalyticsLog::Open(options);
    }
    ~AnalyticsLogFolder() { engine::sdk::AnalyticsLog::Close(); }
    AnalyticsLogFolder(const AnalyticsLogFolder&) = delete;
    AnalyticsLogFolder& operator=(const AnalyticsLogFolder&) = delete;

    // Every line written so far (waits until the queued ones are on disk); empty if they are not.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        if (!engine::sdk::AnalyticsLog::WaitUntilWritten(std::chrono::seconds(5))) return lines;
        std::istringstream text(ReadBytes(mFolder.Path() / engine::sdk::AnalyticsLog::kLogFileName));
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // The simple events among them, as "key=value".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& line : Lines()) {
            if (line["call"] == "onEvent" && line.contains("value")) {
                events.push_back(line["key"].get<std::string>() + "=" + line["value"].get<std::string>());
            }
        }
        return events;
    }

private:
    TempFolder mFolder;
};

}  // namespace testsupport
