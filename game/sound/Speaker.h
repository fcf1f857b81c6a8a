// The play field's sound: the background music and the effects of a game, on two audio sources of
// the scene with their clips authored there, and the two switches (effects, music) that it keeps in
// the stored settings. Effects play once over whatever their source plays, only while effects are on
// (the scene limits each source to a few voices of one effect at once). A brick hit sounds one step
// higher with each quick hit of a chain (HitChain), from the plain hit up to an octave above it.
#pragma once

#include <array>

#include "common/Singleton.h"
#include "game/sound/HitChain.h"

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
    // The hit one step higher and up: the steps 1 ... kSteps - 1 of a chain (a missing one sounds plain).
    std::array<engine::AudioClip*, HitChain::kSteps - 1> mAudioHitBrickHigher{};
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
    // A hit at the chain's next step.
    void PlayHitBrick();
    void PlayHitBall();
    void PlayHitCoin();
    void PlayHitDoubleLife();
    void PlayHitFaker();
    void PlayHitLaser();
    // A break: it sounds plain, and the hits after it go on up the chain.
    void PlayBreakBrick();
    void PlayCleanBrick();
    void PlayGameLose();
    void PlayNewCheckPoint();
    void PlayBomb();
    // The volley started or ended: the next hit sounds plain again.
    void EndHitChain() { mHitChain.Reset(); }
    const HitChain& hitChain() const { return mHitChain; }

private:
    void PlayEffect(engine::AudioSource* source, engine::AudioClip* clip, bool on);
    // Game time: the fixed tick's while the physics reports hits, the frame's otherwise.
    static double Now();

    HitChain mHitChain;
};
