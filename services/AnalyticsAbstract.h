// An analytics back-end: the calls the game's analytics fan out to each one. Every call does nothing
// here; a back-end overrides the ones its SDK takes.
#pragma once

#include <string>

class AnalyticsAbstract {
public:
    virtual ~AnalyticsAbstract() = default;
    virtual void Init() {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/) {}
    virtual void FailLevel(const std::string& /*level*/) {}
    virtual void OnEvent(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void OnEvent(const std::string& /*eventName*/, const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void OnResume() {}
    virtual void OnPause() {}
};
