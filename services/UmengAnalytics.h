// The Umeng back-end: forwards every call to the Umeng game agent. Silent until Init has found the
// SDK (umengClass set).
#pragma once

#include "services/AnalyticsAbstract.h"

class UmengAnalytics : public AnalyticsAbstract {
public:
    bool umengClass = false;     // the game agent was found and set up
    bool umConfigClass = false;  // the configuration class was found

    void Init() override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
    void OnEvent(const std::string& key, const std::string& value) override;
    void OnEvent(const std::string& eventName, const std::string& key, const std::string& value) override;
    void OnResume() override;
    void OnPause() override;
};
