/*
 * Turns game events into one-shot clips on two sources: brick hits go to mSound, while the other
 * effects share mMusic with the background music. PlayEffect is the gate they all pass through, so
 * a missing source or clip, or a switch that is off, means silence. Awake copies the switches from
 * DataSetting, and each setter updates the copy and the stored value together.
 */
#include "game/sound/Speaker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/data/DataSetting.h"

void Speaker::Awake() {
    DataSetting* setting = DataSetting::Instance();
    mMusicIsOn = setting->GetGameMusic();
    mSoundIsOn = setting->GetGameSound();
}

void Speaker::Start() {
    if (mMusic) mMusic->SetEnabled(true);
    if (mSound) mSound->SetEnabled(true);
}

void Speaker::SetGameMusic(bool isOn) {
    mMusicIsOn = isOn;
    if (mMusic) {
        if (isOn) {
            mMusic->Play();
        } else {
            mMusic->Pause();
        }
    }
    DataSetting::Instance()->SetGameMusic(isOn);
}

void Speaker::SetGameSound(bool isOn) {
    mSoundIsOn = isOn;
    DataSetting::Instance()->SetGameSound(isOn);
}

void Speaker::PlayEffect(engine::AudioSource* source, engine::AudioClip* clip, bool on) {
    if (on && source && clip) source->PlayOneShot(clip);
}

// The shot asks the stored switch rather than the copy the speaker keeps.
void Speaker::PlayShoot() { PlayEffect(mMusic, mAudioShoot, DataSetting::Instance()->GetGameSound()); }
void Speaker::PlayNextFloor() { PlayEffect(mMusic, mAudioNextFloor, mSoundIsOn); }
double Speaker::Now() { return engine::Time::inFixedTimeStep ? engine::Time::fixedTime : engine::Time::time; }

void Speaker::PlayHitBrick() {
    // The chain advances before the switch is looked at, so its step keeps counting while effects
    // are off.
    const int step = mHitChain.Hit(Now());
    // Step 0 has no entry in the array, so step 3 reads index 2; an empty slot falls back to the
    // plain clip.
    engine::AudioClip* higher = step > 0 ? mAudioHitBrickHigher[static_cast<std::size_t>(step - 1)] : nullptr;
    PlayEffect(mSound, higher ? higher : mAudioHitBrick, mSoundIsOn);
}
void Speaker::PlayHitBall() { PlayEffect(mMusic, mAudioHitBall, mSoundIsOn); }
void Speaker::PlayHitCoin() { PlayEffect(mMusic, mAudioHitCoin, mSoundIsOn); }
void Speaker::PlayHitDoubleLife() { PlayEffect(mMusic, mAudioHitDoubleLife, mSoundIsOn); }
void Speaker::PlayHitFaker() { PlayEffect(mMusic, mAudioHitFaker, mSoundIsOn); }
void Speaker::PlayHitLaser() { PlayEffect(mMusic, mAudioHitLaser, mSoundIsOn); }
void Speaker::PlayBreakBrick() {
    // The returned step is ignored, but the break still counts: a hit at step 2, a quick break and
    // another quick hit end at step 4.
    mHitChain.Hit(Now());
    PlayEffect(mMusic, mAudioBreakBrick, mSoundIsOn);
}
void Speaker::PlayCleanBrick() { PlayEffect(mMusic, mAudioCleanBrick, mSoundIsOn); }
void Speaker::PlayGameLose() { PlayEffect(mMusic, mAudioGameLose, mSoundIsOn); }
void Speaker::PlayNewCheckPoint() { PlayEffect(mMusic, mAudioNewCheckPoint, mSoundIsOn); }
void Speaker::PlayBomb() { PlayEffect(mMusic, mAudioBomb, mSoundIsOn); }
