// Audio on both backends (the mixer on SDL's dummy driver, and the silent one used headless): clips
// load and cache, sources play, pause and resume from their position, stop, overlap one-shots (up to
// a source's limit per clip, the oldest giving way), and every call is accepted without a clip or a
// device; music streams, one at a time, under its source's calls; and the device's mixed output,
// captured on SDL's disk driver, never reaches full scale, the music included.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A mono 16-bit 44.1 kHz tone of the given length and amplitude.
std::string WriteWav(const std::filesystem::path& folder, const std::string& name, float seconds,
                     std::int16_t amplitude = 3000) {
    const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::string data;
    auto put32 = [&data](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&data](std::uint16_t v) {
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>(v >> 8));
    };
    data += "RIFF";
    put32(36 + bytes);
    data += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << data;
    return path.string();
}

class AudioBackends : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        audio = scene.AddSystem<Audio>(GetParam());
        ASSERT_EQ(audio->IsSilent(), GetParam()) << "the dummy driver opens a device";
        shortClip = audio->LoadClip(WriteWav(temp.Path(), "short.wav", 0.2f));
        longClip = audio->LoadClip(WriteWav(temp.Path(), "long.wav", 3.0f));
        ASSERT_NE(shortClip, nullptr);
        ASSERT_NE(longClip, nullptr);
        source = scene.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { SDL_Quit(); }
    bool OnDevice() const { return !GetParam(); }
    // Game time on the silent backend, the device's own time on the mixer.
    void Wait(float seconds) {
        scene.Step(static_cast<int>(seconds / 0.02f), 0.02f);
        if (OnDevice()) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    }
    // Waits in steps of 20 ms until done() holds, for at most `limit` seconds (a device's thread may be
    // slow to be scheduled on a busy machine); false when it never did.
    template <class Fn>
    bool WaitUntil(Fn done, float limit = 5.0f) {
        for (float waited = 0; waited < limit; waited += 0.02f) {
            if (done()) return true;
            Wait(0.02f);
        }
        return done();
    }

    // Declared before the scene so that it is destroyed after it: the clip files outlive the
    // objects loaded from them.
    testsupport::TempFolder temp;
    Scene scene;
    Audio* audio = nullptr;
    AudioClip* shortClip = nullptr;
    AudioClip* longClip = nullptr;
    AudioSource* source = nullptr;
};

TEST_P(AudioBackends, ClipsLoadOnceAndMissingFilesAreLogged) {
    EXPECT_NEAR(shortClip->length(), 0.2f, 0.01f);
    EXPECT_EQ(shortClip->name(), "short");
    EXPECT_EQ(audio->LoadClip(shortClip->path()), shortClip) << "cached by path";
    EXPECT_EQ(AudioClip::Load(shortClip->path()), shortClip) << "through the current scene";
    LogCapture log;
    EXPECT_EQ(audio->LoadClip((temp.Path() / "nothing.wav").string()), nullptr);
    EXPECT_TRUE(log.Contains("nothing.wav"));
    const std::string junk = (temp.Path() / "junk.wav").string();
    std::ofstream(junk) << "not a sound";
    // Only the mixer is held to refusing junk; what the silent backend returns for it is left
    // unchecked.
    if (!GetParam()) {
        EXPECT_EQ(audio->LoadClip(junk), nullptr) << "an unreadable file is refused, not fatal";
    }
}

TEST_P(AudioBackends, PauseAndPlayContinueFromThePosition) {
    source->SetClip(longClip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    source->Play();  // the music switch turned back on
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    source->Pause();
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    // The source is looping here, so it cannot have ended by itself: only the deactivation
    // explains the silence.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "an inactive object is silent";
}

TEST_P(AudioBackends, OneShotsOverlapWithoutBeingDropped) {
    source->SetClip(longClip);
    source->Play();
    source->Pause();
    source->PlayOneShot(longClip);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot sounds over the paused clip";
    std::vector<AudioSource*> pool;
    // Eighty one-shots on forty sources, on top of the one already sounding. The 3 s clip keeps
    // each source playing while the loop runs, so a false isPlaying() below means a sound was
    // dropped, not finished.
    for (int i = 0; i < 40; ++i) {
        pool.push_back(scene.CreateGameObject("Pool")->AddComponent<AudioSource>());
        pool.back()->PlayOneShot(longClip, 0.5f);
        pool.back()->PlayOneShot(shortClip);
    }
    for (AudioSource* s : pool) EXPECT_TRUE(s->isPlaying());
    // The listener volume is static and outlives this test, so it goes back to 1 after one frame
    // has run with it halved. Nothing here measures loudness.
    AudioListener::volume = 0.5f;
    scene.Frame(0.01f);
    AudioListener::volume = 1;
    for (AudioSource* s : pool) s->Stop();
    for (AudioSource* s : pool) EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioBackends, ASourceSoundsAtMostItsLimitOfOneShotsPerClip) {
    source->maxOneShotsPerClip = 4;
    auto* unlimited = scene.CreateGameObject("Unlimited")->AddComponent<AudioSource>();
    for (int i = 0; i < 10; ++i) {
        source->PlayOneShot(longClip);
        unlimited->PlayOneShot(longClip);
    }
    source->PlayOneShot(shortClip);
    source->PlayOneShot(shortClip);
    EXPECT_EQ(source->OneShotsOf(longClip), 4);
    EXPECT_EQ(source->OneShotsOf(shortClip), 2) << "each clip has its own voices";
    EXPECT_EQ(unlimited->OneShotsOf(longClip), 10);
    source->Stop();
    EXPECT_EQ(source->OneShotsOf(longClip), 0);
}

// The same effect at several pitches is one effect to the limit: its voices are counted together, and
// a new one of any pitch stops the oldest of any pitch.
TEST_P(AudioBackends, ClipsOfOneVoiceFamilyShareTheLimit) {
    source->maxOneShotsPerClip = 4;
    shortClip->ShareVoicesWith(longClip);
    for (int i = 0; i < 3; ++i) source->PlayOneShot(longClip);
    for (int i = 0; i < 3; ++i) source->PlayOneShot(shortClip);
    EXPECT_EQ(source->OneShotsOf(longClip), 4);
    EXPECT_EQ(source->OneShotsOf(shortClip), 4) << "counted as one family from either clip";
    source->Stop();
    shortClip->ShareVoicesWith(nullptr);
    for (int i = 0; i < 3; ++i) source->PlayOneShot(longClip);
    for (int i = 0; i < 3; ++i) source->PlayOneShot(shortClip);
    EXPECT_EQ(source->OneShotsOf(longClip), 3) << "apart again, each clip has its own voices";
    EXPECT_EQ(source->OneShotsOf(shortClip), 3);
}

TEST_P(AudioBackends, EveryCallIsAcceptedWithoutAClip) {
    source->Pause();
    source->UnPause();
    source->Play();
    source->PlayOneShot(nullptr);
    source->Stop();
    source->SetVolume(3);
    // A volume above the range is clamped to 1, not stored as 3.
    EXPECT_EQ(source->volume(), 1);
    EXPECT_FALSE(source->isPlaying());
    // The calls made without a clip must leave the source usable: given one, it plays as normal.
    source->SetClip(shortClip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

// The music is opened as a stream and played as the mixer's music, not on a channel of its own,
// and the source's pause, resume, volume, loop and stop reach it.
TEST_P(AudioBackends, MusicStreamsUnderItsSourcesCalls) {
    const std::string file = WriteWav(temp.Path(), "music.wav", 3.0f);
    AudioClip* music = audio->LoadMusic(file);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->length(), 3.0f, 0.01f);
    EXPECT_EQ(audio->LoadMusic(file), music) << "cached by path";
    AudioClip* effect = audio->LoadClip(file);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect, music) << "the same file as an effect is decoded apart";
    EXPECT_FALSE(effect->streamed());
    {
        LogCapture log;
        EXPECT_EQ(audio->LoadMusic((temp.Path() / "nothing.ogg").string()), nullptr);
        EXPECT_TRUE(log.Contains("nothing.ogg"));
    }

    source->SetClip(music);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    if (OnDevice()) {
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_Playing(-1), 0) << "no channel holds the music";
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
        source->SetVolume(0.25f);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    }
    Wait(0.1f);
    if (OnDevice()) {
        EXPECT_TRUE(WaitUntil([] { return Mix_GetMusicPosition(nullptr) > 0; })) << "the stream was playing";
    }
    source->Pause();  // the music switch turned off
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    if (OnDevice()) {
        EXPECT_EQ(Mix_PausedMusic(), 1);
        const double at = Mix_GetMusicPosition(nullptr);
        Wait(0.1f);
        EXPECT_EQ(Mix_GetMusicPosition(nullptr), at) << "a paused stream keeps its position";
    }
    source->PlayOneShot(shortClip);
    EXPECT_TRUE(source->isPlaying()) << "effects sound over the paused music";
    EXPECT_EQ(source->OneShotsOf(shortClip), 1);
    source->Play();  // and on again
    EXPECT_FALSE(source->isPaused());
    if (OnDevice()) {
        EXPECT_EQ(Mix_PausedMusic(), 0);
    }
    Wait(0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    if (OnDevice()) {
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST_P(AudioBackends, MusicLoopsOrEndsAndOneStreamSoundsAtATime) {
    AudioClip* once = audio->LoadMusic(WriteWav(temp.Path(), "once.wav", 0.2f));
    AudioClip* looped = audio->LoadMusic(WriteWav(temp.Path(), "looped.wav", 0.2f));
    ASSERT_NE(once, nullptr);
    ASSERT_NE(looped, nullptr);
    source->SetClip(looped);
    source->SetLoop(true);
    source->Play();
    Wait(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "a looping stream goes on past its length";
    auto* other = scene.CreateGameObject("Other")->AddComponent<AudioSource>();
    other->SetClip(once);
    other->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(source->isPlaying()) << "the stream started last takes the place of the one before";
    source->Stop();  // its stream is over: the other's plays on
    EXPECT_TRUE(other->isPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !other->isPlaying(); })) << "a stream that does not loop ends";
}

// The last argument names the runs, so results read "Silent" and "Mixer" instead of a parameter
// index.
INSTANTIATE_TEST_SUITE_P(Backends, AudioBackends, ::testing::Values(true, false),
                         [](const auto& paramInfo) { return paramInfo.param ? "Silent" : "Mixer"; });

// The silent backend over a scene of its own, as headless runs have it.
struct SilentAudio : ::testing::Test {
    testsupport::TempFolder temp;
    Scene scene;
    Audio* audio = scene.AddSystem<Audio>(true);
};

// The silent backend keeps game time: sounds end after their length, loops go on, a pause keeps
// the position.
TEST_F(SilentAudio, KeepsTimeLikeADevice) {
    AudioClip* clip = audio->LoadClip(WriteWav(temp.Path(), "c.wav", 0.2f));
    ASSERT_NE(clip, nullptr);
    auto* once = scene.CreateGameObject("Once")->AddComponent<AudioSource>();
    auto* looped = scene.CreateGameObject("Loop")->AddComponent<AudioSource>();
    auto* paused = scene.CreateGameObject("Paused")->AddComponent<AudioSource>();
    for (AudioSource* s : {once, looped, paused}) s->SetClip(clip);
    looped->SetLoop(true);
    for (AudioSource* s : {once, looped, paused}) s->Play();
    scene.Step(5, 0.02f);  // 0.1 s
    paused->Pause();
    scene.Step(10, 0.02f);  // 0.3 s
    EXPECT_FALSE(once->isPlaying()) << "ended after 0.2 s";
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FALSE(paused->isPlaying());
    paused->Play();
    scene.Step(3, 0.02f);  // 0.16 s of its 0.2 s played
    EXPECT_TRUE(paused->isPlaying());
    scene.Step(3, 0.02f);  // 0.22 s: over (a restart would still play)
    EXPECT_FALSE(paused->isPlaying());
    scene.Step(50, 0.02f);
    EXPECT_TRUE(looped->isPlaying());
}

// A fifth one-shot of a clip takes the place of the oldest: the newest four sound on.
TEST_F(SilentAudio, AOneShotBeyondTheLimitStopsTheOldestOfItsClip) {
    AudioClip* clip = audio->LoadClip(WriteWav(temp.Path(), "c.wav", 1.0f));
    ASSERT_NE(clip, nullptr);
    auto* source = scene.CreateGameObject("Effects")->AddComponent<AudioSource>();
    source->maxOneShotsPerClip = 4;
    for (int i = 0; i < 5; ++i) {
        source->PlayOneShot(clip);  // at 0, 0.2, 0.4, 0.6 and 0.8 s
        scene.Step(10, 0.02f);
    }
    EXPECT_EQ(source->OneShotsOf(clip), 4);
    scene.Step(5, 0.02f);  // 1.1 s: the first would have ended by now, the second has not
    EXPECT_EQ(source->OneShotsOf(clip), 4) << "the one stopped was the first";
    scene.Step(10, 0.02f);  // 1.3 s
    EXPECT_EQ(source->OneShotsOf(clip), 3);
}

// The device's output while `play` runs, written by SDL's disk driver, as floats at full scale 1.
std::vector<float> CaptureOutput(const std::function<void(Scene&, Audio&, const std::filesystem::path&)>& play) {
    testsupport::TempFolder temp;
    const std::string file = (temp.Path() / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    EXPECT_EQ(SDL_Init(0), 0);
    Uint16 format = 0;
    {
        Scene scene;
        Audio* audio = scene.AddSystem<Audio>(false);
        EXPECT_FALSE(audio->IsSilent());
        int frequency = 0, channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        play(scene, *audio, temp.Path());
    }  // the device closes with the scene's audio
    SDL_Quit();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    if (format == AUDIO_F32SYS) {
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            float s;
            std::memcpy(&s, bytes.data() + at, 4);
            samples.push_back(s);
        }
    } else {
        EXPECT_EQ(format, AUDIO_S16SYS);
        for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2) {
            std::int16_t s;
            std::memcpy(&s, bytes.data() + at, 2);
            samples.push_back(static_cast<float>(s) / 32768.f);
        }
    }
    return samples;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

// A volley of a hundred loud effects, about twenty of them overlapping at any moment, comes out
// without a sample at full scale.
TEST(MixedOutput, AHundredLoudOneShotsNeverReachFullScale) {
    const std::vector<float> samples = CaptureOutput([](Scene& scene, Audio& audio, const std::filesystem::path& temp) {
        AudioClip* hit = audio.LoadClip(WriteWav(temp, "hit.wav", 0.3f, 23170));  // -3 dBFS
        ASSERT_NE(hit, nullptr);
        std::vector<AudioSource*> sources;
        for (int i = 0; i < 100; ++i) sources.push_back(scene.CreateGameObject("Ball")->AddComponent<AudioSource>());
        for (int i = 0; i < 100; ++i) {
            sources[static_cast<std::size_t>(i)]->PlayOneShot(hit);
            if (i % 5 == 4) std::this_thread::sleep_for(std::chrono::milliseconds(16));  // five a frame
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    ASSERT_GT(samples.size(), 44100u) << "at least half a second of stereo output was written";
    EXPECT_GT(Loudest(samples), 0.9f) << "the volley is loud";
    const auto fullScale =
        std::count_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) >= 32767.f / 32768.f; });
    EXPECT_EQ(fullScale, 0) << "of " << samples.size() << " samples";
}

// Loud music alone is heard, bent by the limiter like the effects: the music is mixed before the
// limiter runs, not after it.
TEST(MixedOutput, TheMusicPassesTheLimiter) {
    constexpr float kLevel = 0.95f;
    const std::vector<float> samples = CaptureOutput([](Scene& scene, Audio& audio, const std::filesystem::path& temp) {
        AudioClip* music =
            audio.LoadMusic(WriteWav(temp, "music.wav", 0.2f, static_cast<std::int16_t>(kLevel * 32768)));
        ASSERT_NE(music, nullptr);
        auto* source = scene.CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->SetClip(music);
        source->SetLoop(true);
        source->Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_TRUE(source->isPlaying()) << "looped past its length";
    });
    ASSERT_GT(samples.size(), 44100u) << "at least half a second of stereo output was written";
    const float loudest = Loudest(samples);
    EXPECT_GT(loudest, Limiter::kKnee) << "the music sounds, louder than the knee";
    EXPECT_LE(loudest, Limiter::Shape(kLevel) + 1e-3f) << "and comes out bent down from " << kLevel;
}

}  // namespace
