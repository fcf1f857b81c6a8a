// The stand-in device for headless runs and machines without audio: accepts every call, plays
// nothing, and keeps each voice's clock so a sound "plays" for its length. Lengths come from WAV
// headers; other formats count as one second. Like a device, it sounds one stream at a time.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentBackend final : public AudioBackend {
public:
    SilentBackend() { mVoices.reserve(kMaxVoices); }
    bool IsSilent() const override { return true; }
    SoundData* Load(const std::string& path, float& lengthSeconds) override;
    SoundData* OpenStream(const std::string& path, float& lengthSeconds) override;
    void Free(SoundData* data) override;
    long long Play(SoundData* data, float lengthSeconds, bool loop, float volume) override;
    void Pause(long long voice) override;
    void Resume(long long voice) override;
    void Stop(long long voice) override;
    void SetVolume(long long voice, float volume) override;
    bool IsPlaying(long long voice) const override;
    bool IsPaused(long long voice) const override;
    void Advance(float seconds) override;

    static constexpr float kUnknownLength = 1.0f;

private:
    struct Voice {
        long long generation = 0;
        float length = 0, position = 0, volume = 1;
        bool active = false, paused = false, loop = false;
    };
    Voice* Find(long long voice);
    const Voice* Find(long long voice) const;
    std::vector<Voice> mVoices;
    long long mStreamVoice = -1;  // the stream that sounds, if any
    long long mNextGeneration = 1;
};

}  // namespace engine
