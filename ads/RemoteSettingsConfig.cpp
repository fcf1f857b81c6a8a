/*
 * Reads setting texts from the current scene's remote-settings service, looked up afresh on each
 * call, and behaves as not ready when there is no scene. GetValue depends on the flag that Ready
 * last computed, so Ready must have returned true before any key reads as more than an empty
 * string.
 */
#include "ads/RemoteSettingsConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/RemoteSettings.h"

namespace {

engine::RemoteSettings* Service() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &engine::RemoteSettings::Of(*scene) : nullptr;
}

}  // namespace

void RemoteSettingsConfig::Init() {
    if (inited) return;
    inited = true;
    if (engine::RemoteSettings* service = Service()) {
        service->OnUpdated<RemoteSettingsConfig>(this, [](RemoteSettingsConfig&) {
            if (engine::RemoteSettings* updated = Service()) {
                engine::Debug::Log("RemoteSettings updated, key count: " + std::to_string(updated->GetCount()));
            }
        });
    }
}

std::string RemoteSettingsConfig::GetValue(const std::string& key) {
    engine::RemoteSettings* service = Service();
    return ready && service ? service->GetString(key) : std::string();
}

bool RemoteSettingsConfig::Ready() {
    engine::RemoteSettings* service = Service();
    // Recomputed on each call, so readiness can also be lost, for instance when the scene is gone.
    ready = service && service->Settled() && service->GetCount() > 0;
    return ready;
}
