/*
 * Connects up to two toggles to their handlers and to the stored settings; a null toggle is
 * skipped and its handler is dropped.
 */
#include "game/ui/SoundToggles.h"

#include "engine/ui/Toggle.h"
#include "game/data/DataSetting.h"

void BindSoundToggles(engine::Toggle* toggleSound, engine::Toggle* toggleMusic, std::function<void(bool)> onSound,
                      std::function<void(bool)> onMusic) {
    DataSetting* setting = DataSetting::Instance();
    if (toggleSound) {
        toggleSound->onValueChanged.AddListener(std::move(onSound));
        // SetIsOn may run the handler just added, so whatever the handler uses must be ready
        // before this call.
        toggleSound->SetIsOn(setting->GetGameSound());
    }
    if (toggleMusic) {
        toggleMusic->onValueChanged.AddListener(std::move(onMusic));
        toggleMusic->SetIsOn(setting->GetGameMusic());
    }
}
