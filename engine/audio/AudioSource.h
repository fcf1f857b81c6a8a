// Plays a clip on an object: Play (resumes when paused, restarts otherwise), Pause and UnPause of the
// clip (its position is kept), Stop, and PlayOneShot of any clip over whatever the source plays;
// one-shots play on while the clip is paused, so effects stay audible with the music off, and may be
// limited to a few voices per clip. isPlaying
// is true while the unpaused clip or a one-shot sounds. Disabling the source or its object stops it.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Audio;
class AudioClip;

class AudioSource final : public Component {
public:
    AudioClip* clip() const { return mClip; }
    void SetClip(AudioClip* clip);
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    float volume() const { return mVolume; }
    void SetVolume(float volume);
    // Plays the clip when the source is enabled (off by default: sources are started by the game).
    bool playOnAwake = false;
    // The most one-shots of one clip that sound at once (0: no limit); one more stops the oldest of
    // them, so a burst of the same effect keeps its newest voices. Clips that share a voice family
    // (AudioClip::ShareVoicesWith) count as one clip.
    int maxOneShotsPerClip = 0;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    bool isPlaying() const;
    // The one-shots of the clip's voice family that still sound (paused ones included).
    int OneShotsOf(const AudioClip* clip) const;
    bool isPaused() const { return mPaused; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    void ApplyVolume();
    void PruneOneShots();
    // Stops the oldest one-shots of the clip until one more may start within maxOneShotsPerClip.
    void MakeRoomFor(const AudioClip* clip);

    Audio* mAudio = nullptr;
    AudioClip* mClip = nullptr;
    float mVolume = 1;
    bool mLoop = false;
    bool mPaused = false;
    long long mVoice = -1;
    struct OneShot {
        long long voice;
        float scale;
        const AudioClip* clip;
    };
    std::vector<OneShot> mOneShots;
};

}  // namespace engine
