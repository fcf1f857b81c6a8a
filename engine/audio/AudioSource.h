// Plays a clip on an object: Play (resumes when paused, restarts otherwise), Pause and UnPause of the
// clip (its position is kept), Stop, and PlayOneShot of any clip over whatever the source plays;
// one-shots play on while the clip is paused, so effects stay audible with the music off. isPlaying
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

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    bool isPlaying() const;
    bool isPaused() const { return mPaused; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    void ApplyVolume();
    void PruneOneShots();

    Audio* mAudio = nullptr;
    AudioClip* mClip = nullptr;
    float mVolume = 1;
    bool mLoop = false;
    bool mPaused = false;
    long long mVoice = -1;
    struct OneShot {
        long long voice;
        float scale;
    };
    std::vector<OneShot> mOneShots;
};

}  // namespace engine
