/*
 * Keeps a list of owned analytics back-ends and repeats each call to them through the
 * AnalyticsAbstract interface. Init fills the list, so it has to run before the first event that
 * matters.
 */
#include "services/AnalyticsManager.h"

#include "services/FBAnalytics.h"
#include "services/UmengAnalytics.h"

// Each back-end is initialised before it joins the list, so the fan-out loops never reach one that
// has not had its Init.
void AnalyticsManager::Init() {
    auto umeng = std::make_unique<UmengAnalytics>();
    umeng->Init();
    analyticsList.push_back(std::move(umeng));
    auto facebook = std::make_unique<FBAnalytics>();
    facebook->Init();
    analyticsList.push_back(std::move(facebook));
}

void AnalyticsManager::StartLevel(const std::string& level) {
    for (auto& analytics : analyticsList) analytics->StartLevel(level);
}

void AnalyticsManager::FinishLevel(const std::string& level) {
    for (auto& analytics : analyticsList) analytics->FinishLevel(level);
}

void AnalyticsManager::FailLevel(const std::string& level) {
    for (auto& analytics : analyticsList) analytics->FailLevel(level);
}

void AnalyticsManager::OnEvent(const std::string& key, const std::string& value) {
    for (auto& analytics : analyticsList) analytics->OnEvent(key, value);
}

void AnalyticsManager::OnEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    for (auto& analytics : analyticsList) analytics->OnEvent(eventName, key, value);
}

// One flag becomes two calls: true gives OnPause and false gives OnResume, in the same order as
// other events.
void AnalyticsManager::OnApplicationPause(bool paused) {
    for (auto& analytics : analyticsList) {
        if (paused) {
            analytics->OnPause();
        } else {
            analytics->OnResume();
        }
    }
}
