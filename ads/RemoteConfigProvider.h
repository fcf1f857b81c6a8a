// A source of setting texts for the ad configuration. The base holds nothing: it is never ready and
// every setting reads "".
#pragma once

#include <string>

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;
    virtual void Init() {}
    virtual std::string GetValue(const std::string& /*key*/) { return ""; }
    virtual bool Ready() { return false; }
};
