/*
 * Ties a scene's sources and clips to one backend, chosen in the constructor and used unchecked by
 * the other methods. Loads go through a cache first and reach the backend on a miss. After each
 * update the backend's clock moves on and a changed listener volume is passed to the listed
 * sources.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Shared by every Audio in the process, so later ones fall back without logging again.
bool gToldSilent = false;

std::optional<std::string> FindSoundFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return Resources::Resolve(path, {".wav", ".ogg", ".mp3"});
}
}  // namespace

Audio::Audio(bool silent) {
    if (!silent) mBackend = MixerBackend::Open();
    // Null here means either silence was asked for or no device opened; both end in the silent
    // backend.
    if (!mBackend) {
        if (!gToldSilent) {
            gToldSilent = true;
            Debug::Log(silent ? "audio: headless, sounds are silent" : "audio: no device, sounds are silent");
        }
        mBackend = std::make_unique<SilentBackend>();
    }
    mAppliedListenerVolume = AudioListener::volume;
}

Audio::~Audio() {
    for (AudioSource* s : mSources) s->mAudio = nullptr;
    for (ClipCache* cache : {&mClips, &mMusic}) {
        // The clip holds a bare pointer to its data, so the data must be freed while the backend
        // still exists.
        for (auto& [path, clip] : *cache) mBackend->Free(clip->mData);
        cache->clear();
    }
    mBackend.reset();
}

Audio& Audio::Of(Scene& scene) { return scene.GetOrAddSystem<Audio>(); }

bool Audio::IsSilent() const { return mBackend->IsSilent(); }

AudioClip* Audio::LoadClip(const std::string& path) { return Load(mClips, path, false); }

AudioClip* Audio::LoadMusic(const std::string& path) { return Load(mMusic, path, true); }

AudioClip* Audio::Load(ClipCache& cache, const std::string& path, bool stream) {
    // The key is the path as requested, so "a" and "a.mp3" make two clips of one file. Failures
    // are not cached: a later call tries again.
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    const std::optional<std::string> file = FindSoundFile(path);
    if (!file) {
        Debug::LogError("no sound file at \"" + path + "\"");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->mPath = *file;
    clip->mName = std::filesystem::path(*file).stem().string();
    clip->mStreamed = stream;
    clip->mData = stream ? mBackend->OpenStream(*file, clip->mLength) : mBackend->Load(*file, clip->mLength);
    if (!clip->mData) {
        Debug::LogError("cannot read the sound file \"" + *file + "\"");
        return nullptr;
    }
    AudioClip* raw = clip.get();
    cache.emplace(path, std::move(clip));
    return raw;
}

void Audio::AfterUpdate(float) {
    // Uses the unscaled frame time rather than the step passed in.
    mBackend->Advance(Time::unscaledDeltaTime);
    if (AudioListener::volume != mAppliedListenerVolume) {
        mAppliedListenerVolume = AudioListener::volume;
        for (AudioSource* s : mSources) s->ApplyVolume();
    }
}

}  // namespace engine
