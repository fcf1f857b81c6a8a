// The settings as the device's remote-settings service holds them (the server's, the cached copy or
// the bundled defaults). Ready once the service has settled on the values this run starts with (the
// server's first reply, or what it held when the start-up wait ran out) and holds at least one.
#pragma once

#include "ads/RemoteConfigProvider.h"
#include "engine/core/LifeToken.h"

class RemoteSettingsConfig : public RemoteConfigProvider {
public:
    bool inited = false;
    bool ready = false;

    void Init() override;
    std::string GetValue(const std::string& key) override;
    bool Ready() override;

    const engine::LifeToken& Token() const { return mToken; }

private:
    engine::LifeToken mToken;
};
