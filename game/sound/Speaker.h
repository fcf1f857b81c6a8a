// The play field's sound: the background music and the effects of a game, on two audio sources of
// the scene with their clips authored there, and the two switches (effects, music) that it keeps in
// the stored settings. Effects play once over whatever their source plays, only while effects are on
// (the scene limits each source to a few voices of one effect at once).
#pragma once

#include "common/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class Speaker : public Singleton<Speaker> {
public:
    engine::AudioSource* mMusic = nullptr;
    engine::AudioSource* mSound = nullptr;
    engine::AudioClip* mAudioShoot = nullptr;
    engine::AudioClip* mAudioNextFloor = nullptr;
    engine::AudioClip* mAudioHitBrick = nullptr;
    engine::AudioClip* mAudioHitBall = nullptr;
    engine::AudioClip* mAudioHitCoin = nullptr;
    engine::AudioClip* mAudioHitDoubleLife = nullptr;
    engine::AudioClip* mAudioHitFaker = nullptr;
    engine::AudioClip* mAudioHitLaser = nullptr;
    engine::AudioClip* mAudioBreakBrick = nullptr;
    engine::AudioClip* mAudioCleanBrick = nullptr;
    engine::AudioClip* mAudioGameLose = nullptr;
    engine::AudioClip* mAudioNewCheckPoint = nullptr;
    engine::AudioClip* mAudioBomb = nullptr;
    bool mMusicIsOn = true;
    bool mSoundIsOn = true;

    // Reads the stored switches; the music waits for SetGameMusic.
    void Awake() override;
    void Start() override;

    // Plays (resuming where it paused) or pauses the music, and stores the switch.
    void SetGameMusic(bool isOn);
    void SetGameSound(bool isOn);

    void PlayShoot();
    void PlayNextFloor();
    void PlayHitBrick();
    void PlayHitBall();
    void PlayHitCoin();
    void PlayHitDoubleLife();
    void PlayHitFaker();
    void PlayHitLaser();
    void PlayBreakBrick();
    void PlayCleanBrick();
    void PlayGameLose();
    void PlayNewCheckPoint();
    void PlayBomb();

private:
    void PlayEffect(engine::AudioSource* source, engine::AudioClip* clip, bool on);
};
