// What plays sounds: the SDL_mixer device, or a silent stand-in when the program runs headless or no
// device opens. Both hand out voice handles that stay valid until the voice ends or is stopped, and
// both keep time, so game logic that asks whether a sound still plays behaves the same either way.
// A sound is either decoded whole (effects, which overlap) or opened as a stream that is decoded as
// it plays (the long music); one stream plays at a time, and starting another ends the one before.
#pragma once

#include <string>

namespace engine {

// A decoded sound, or an opened stream, as one backend holds it.
struct SoundData {
    virtual ~SoundData() = default;
};

class AudioBackend {
public:
    // The most voices a device sounds at once; the silent one keeps room for as many.
    static constexpr int kMaxVoices = 256;

    virtual ~AudioBackend() = default;
    virtual bool IsSilent() const = 0;
    // Decodes a file; null when it cannot be read. lengthSeconds is set when known.
    virtual SoundData* Load(const std::string& path, float& lengthSeconds) = 0;
    // Opens a file to be decoded while it plays; null when it cannot be read. lengthSeconds as Load.
    virtual SoundData* OpenStream(const std::string& path, float& lengthSeconds) = 0;
    virtual void Free(SoundData* data) = 0;
    // Starts a voice; returns its handle, or -1 when nothing could start.
    virtual long long Play(SoundData* data, float lengthSeconds, bool loop, float volume) = 0;
    virtual void Pause(long long voice) = 0;
    virtual void Resume(long long voice) = 0;
    virtual void Stop(long long voice) = 0;
    virtual void SetVolume(long long voice, float volume) = 0;  // 0..1
    virtual bool IsPlaying(long long voice) const = 0;          // started, not paused, not finished
    virtual bool IsPaused(long long voice) const = 0;
    // Moves the clock of a backend that keeps its own time (the silent one).
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
