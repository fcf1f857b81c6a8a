// The SDL_mixer device: each voice is a mixer channel (32 at first, more when every one is busy, so
// overlapping one-shots are not dropped). A paused channel keeps its position and resumes from it.
// A stream is the mixer's music, decoded as it plays from the file's bytes held in memory; its voice
// is the music's, one at a time. The music is mixed first, then the channels are added to it in
// floats, and the whole passes a limiter, so the output never reaches full scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Limiter;

class MixerBackend final : public AudioBackend {
public:
    // Opens the device; null (with the reason logged) when it cannot.
    static std::unique_ptr<MixerBackend> Open();
    ~MixerBackend() override;

    bool IsSilent() const override { return false; }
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

private:
    MixerBackend() = default;
    int ChannelOf(long long voice) const;  // -1 when the voice is over or is the music
    bool IsMusic(long long voice) const;   // the music's voice, not over (paused or not)

    std::unique_ptr<Limiter> mLimiter;         // the post-mix pass, on the audio thread
    std::vector<long long> mGeneration;        // per channel: bumped at every start, part of the handle
    long long mMusicGeneration = 0;            // the same for the music
    const SoundData* mMusicPlaying = nullptr;  // the stream last started, until it is halted
    int mFrequency = 44100;
    int mChannels = 2;
    int mBytesPerSample = 2;
};

}  // namespace engine
