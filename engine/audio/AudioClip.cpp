/*
 * Forwards loading to the current scene's audio, which owns the clip, so the pointer must not be
 * used after that audio is gone.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

AudioClip* AudioClip::Load(const std::string& path) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Debug::LogError("AudioClip::Load(\"" + path + "\") without a scene");
        return nullptr;
    }
    return Audio::Of(*scene).LoadClip(path);
}

}  // namespace engine
