// The scene's audio: opens the SDL_mixer device, or falls back to a silent backend when the program
// runs headless or no device opens (logged once, never fatal). It owns the clip cache, keeps the
// silent backend's clock, and applies changes of the listener volume to every source. Music clips are
// opened as streams (decoded by the device as they play, one at a time); effects are decoded whole.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Scene;
class AudioBackend;
class AudioClip;
class AudioSource;

class Audio final : public EngineSystem {
public:
    explicit Audio(bool silent = Application::headless);
    ~Audio() override;

    // The scene's audio, created on first use.
    static Audio& Of(Scene& scene);

    int Order() const override { return 900; }
    void AfterUpdate(float dt) override;

    bool IsSilent() const;
    AudioBackend& Backend() { return *mBackend; }
    AudioClip* LoadClip(const std::string& path);
    AudioClip* LoadMusic(const std::string& path);

private:
    friend class AudioSource;
    using ClipCache = std::unordered_map<std::string, std::unique_ptr<AudioClip>>;
    AudioClip* Load(ClipCache& cache, const std::string& path, bool stream);

    std::unique_ptr<AudioBackend> mBackend;
    ClipCache mClips;
    ClipCache mMusic;  // a path may be both: an effect's clip and a stream are kept apart
    std::vector<AudioSource*> mSources;
    float mAppliedListenerVolume = 1;
};

}  // namespace engine
