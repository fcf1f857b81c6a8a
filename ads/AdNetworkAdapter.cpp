/*
 * Makes and disposes ad units through the scene's ad networks, so that a slot holds at most one
 * unit and its old one is given up before a new one is made.
 */
#include "ads/AdNetworkAdapter.h"

#include "engine/core/Scene.h"

AdNetworkAdapter::~AdNetworkAdapter() {
    for (auto& unit : mUnits) Dispose(unit);
}

engine::AdUnit& AdNetworkAdapter::Renew(std::shared_ptr<engine::AdUnit>& slot, engine::AdFormat format,
                                        const std::string& id) {
    Dispose(slot);
    // A scene must exist when a unit is made.
    slot = engine::AdNetworks::Of(*AdScene()).CreateUnit(NetworkKey(), format, id);
    return *slot;
}

void AdNetworkAdapter::Dispose(std::shared_ptr<engine::AdUnit>& slot) {
    if (!slot) return;
    if (engine::Scene* scene = AdScene()) {
        if (auto* networks = scene->GetSystem<engine::AdNetworks>()) networks->Destroy(slot);
    }
    slot.reset();
}
