// What the networks that load ads themselves share: their ad units on the device's ad networks, made
// and disposed one per format, in the scene the adapter lives in.
#pragma once

#include <memory>
#include <string>

#include "ads/AdBase.h"
#include "engine/sdk/AdNetwork.h"

class AdNetworkAdapter : public AdBase {
public:
    ~AdNetworkAdapter() override;

protected:
    // Disposes the unit held in `slot` and makes a new one for the format and id.
    engine::AdUnit& Renew(std::shared_ptr<engine::AdUnit>& slot, engine::AdFormat format, const std::string& id);
    void Dispose(std::shared_ptr<engine::AdUnit>& slot);
    // The device's key of this adapter's network ("admob", "fb", "u3d").
    virtual std::string NetworkKey() const = 0;

    std::shared_ptr<engine::AdUnit> mUnits[4];
};
