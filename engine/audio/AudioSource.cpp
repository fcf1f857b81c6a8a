/*
 * Turns calls on one source into voices of the audio backend: one handle for the clip and a list
 * of handles for overlapping one-shots. Awake has to run first, since it finds the Audio through
 * which the backend is reached; without it no call here touches a voice. Volumes are sent as
 * products and recomputed from their stored factors, so a change of any factor can reach voices
 * that already sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Awake() {
    mAudio = &Audio::Of(*scene());
    // Room for as many overlapping one-shots as a device sounds, so a burst of effects does not
    // allocate in play.
    mOneShots.reserve(AudioBackend::kMaxVoices);
    mAudio->mSources.push_back(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // The voices are stopped while mAudio is still set, because Stop reaches the backend through
    // it.
    Stop();
    if (mAudio) std::erase(mAudio->mSources, this);
    mAudio = nullptr;
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == mClip) return;
    // Stop ends the one-shots as well as the old clip's voice; setting the same clip again returns
    // above and interrupts nothing.
    Stop();
    mClip = clip;
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!mAudio) return;
    AudioBackend& b = mAudio->Backend();
    b.SetVolume(mVoice, mVolume * AudioListener::volume);
    // Each one-shot keeps its own scale: a source at 0.5, a scale of 0.8 and a global volume of
    // 0.5 give 0.2.
    for (const OneShot& s : mOneShots) b.SetVolume(s.voice, mVolume * s.scale * AudioListener::volume);
}

void AudioSource::PruneOneShots() {
    AudioBackend& b = mAudio->Backend();
    // A paused voice does not count as playing, so both tests are needed to drop only voices that
    // are over.
    std::erase_if(mOneShots, [&b](const OneShot& s) { return !b.IsPlaying(s.voice) && !b.IsPaused(s.voice); });
}

void AudioSource::MakeRoomFor(const AudioClip* clip) {
    if (maxOneShotsPerClip <= 0) return;
    const AudioClip* family = clip->voiceFamily();
    const auto sameClip = [family](const OneShot& s) { return s.clip->voiceFamily() == family; };
    auto count = std::count_if(mOneShots.begin(), mOneShots.end(), sameClip);
    AudioBackend& b = mAudio->Backend();
    // mOneShots is in the order the voices started.
    for (auto it = mOneShots.begin(); count >= maxOneShotsPerClip && it != mOneShots.end();) {
        if (!sameClip(*it)) {
            ++it;
            continue;
        }
        b.Stop(it->voice);
        // erase yields the next element, so the iterator is advanced by hand only past other
        // families. With a limit of 3 and 3 listed, one is stopped and 2 stay, which leaves room
        // for the caller's new voice.
        it = mOneShots.erase(it);
        --count;
    }
}

void AudioSource::Play() {
    if (!mAudio || !isActiveAndEnabled()) return;
    AudioBackend& b = mAudio->Backend();
    if (mPaused) {
        // Play after Pause continues from where the sound stopped (the music switch relies on it).
        UnPause();
        // Pause may have been called with no voice, or the voice may be gone since; then the clip
        // starts from its beginning below.
        if (b.IsPlaying(mVoice)) return;
    }
    b.Stop(mVoice);
    mVoice = mClip ? b.Play(mClip->mData, mClip->mLength, mLoop, mVolume * AudioListener::volume) : -1;
}

void AudioSource::Pause() {
    if (!mAudio || mPaused) return;
    mPaused = true;
    mAudio->Backend().Pause(mVoice);
}

void AudioSource::UnPause() {
    if (!mAudio || !mPaused) return;
    mPaused = false;
    mAudio->Backend().Resume(mVoice);
}

void AudioSource::Stop() {
    mPaused = false;
    if (!mAudio) return;
    AudioBackend& b = mAudio->Backend();
    b.Stop(mVoice);
    mVoice = -1;
    for (const OneShot& s : mOneShots) b.Stop(s.voice);
    mOneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!mAudio || !clip || !isActiveAndEnabled()) return;
    AudioBackend& b = mAudio->Backend();
    // Ended voices must go first: counted against the limit, they would make MakeRoomFor stop
    // voices that still sound.
    PruneOneShots();
    MakeRoomFor(clip);
    const long long voice = b.Play(clip->mData, clip->mLength, false, mVolume * volumeScale * AudioListener::volume);
    if (voice < 0) return;
    mOneShots.push_back({voice, volumeScale, clip});
}

bool AudioSource::isPlaying() const {
    if (!mAudio) return false;
    const AudioBackend& b = mAudio->Backend();
    if (!mPaused && b.IsPlaying(mVoice)) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(), [&b](const OneShot& s) { return b.IsPlaying(s.voice); });
}

int AudioSource::OneShotsOf(const AudioClip* clip) const {
    if (!mAudio) return 0;
    const AudioBackend& b = mAudio->Backend();
    const AudioClip* family = clip ? clip->voiceFamily() : nullptr;
    // Being const, this cannot prune, so it asks the backend about each voice and leaves out the
    // ended ones still listed.
    return static_cast<int>(std::count_if(mOneShots.begin(), mOneShots.end(), [&b, family](const OneShot& s) {
        return s.clip->voiceFamily() == family && (b.IsPlaying(s.voice) || b.IsPaused(s.voice));
    }));
}

}  // namespace engine
