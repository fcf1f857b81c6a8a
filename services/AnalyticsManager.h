// The one entry for usage events: every call goes to each back-end in the order they were added.
// Events sent before Init reach no back-end and are lost; going to the background and coming back
// are passed on as OnPause and OnResume.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "services/AnalyticsAbstract.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    std::vector<std::unique_ptr<AnalyticsAbstract>> analyticsList;

    // Adds and starts the Umeng back-end, then the Facebook one (a second call adds a second pair).
    void Init();
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);
    void OnEvent(const std::string& key, const std::string& value);
    void OnEvent(const std::string& eventName, const std::string& key, const std::string& value);

    void OnApplicationPause(bool paused) override;
};
