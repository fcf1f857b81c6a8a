/*
 * Lets callers load clips without holding an Audio: both loads ask the current scene's Audio,
 * created if need be, and return the clip its cache owns; with no current scene they log an error
 * and return null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Audio* CurrentAudio(const char* what, const std::string& path) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Debug::LogError(std::string("AudioClip::") + what + "(\"" + path + "\") without a scene");
        return nullptr;
    }
    return &Audio::Of(*scene);
}
}  // namespace

AudioClip* AudioClip::Load(const std::string& path) {
    Audio* audio = CurrentAudio("Load", path);
    return audio ? audio->LoadClip(path) : nullptr;
}

AudioClip* AudioClip::LoadMusic(const std::string& path) {
    Audio* audio = CurrentAudio("LoadMusic", path);
    return audio ? audio->LoadMusic(path) : nullptr;
}

}  // namespace engine
