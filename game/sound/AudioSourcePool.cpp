/*
 * Serves a sound request by checking the stored switch, loading the clip, then playing it on an
 * idle source.
 */
#include "game/sound/AudioSourcePool.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/data/DataSetting.h"

void AudioSourcePool::PlaySound(const std::string& filePath) {
    if (!DataSetting::Instance()->GetGameSound()) return;
    engine::AudioClip* clip = engine::AudioClip::Load(defaultPath + filePath);
    if (!clip) return;  // logged by the loader
    // The search and the start share one lock, so two callers cannot pick the same idle source in
    // between.
    std::lock_guard guard(mListLock);
    engine::AudioSource* source = IdleSource();
    source->SetVolume(1);
    source->PlayOneShot(clip);
}

// Call it with mListLock held, because it may append to the list.
engine::AudioSource* AudioSourcePool::IdleSource() {
    for (engine::AudioSource* source : mAudioSourceList) {
        if (!source->isPlaying()) return source;
    }
    engine::AudioSource* added = gameObject()->AddComponent<engine::AudioSource>();
    mAudioSourceList.push_back(added);
    return added;
}
