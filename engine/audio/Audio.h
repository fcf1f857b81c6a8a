// The scene's audio: opens the SDL_mixer device, or falls back to a silent backend when the program
// runs headless or no device opens (logged once, never fatal). It owns the clip cache, keeps the
// silent backend's clock, and applies changes of the listener volume to every source.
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

private:
    friend class AudioSource;
    std::unique_ptr<AudioBackend> mBackend;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> mClips;
    std::vector<AudioSource*> mSources;
    float mAppliedListenerVolume = 1;
};

}  // namespace engine
