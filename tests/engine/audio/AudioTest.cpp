// Audio on both backends (the mixer on SDL's dummy driver, and the silent one used headless): clips
// load and cache, sources play, pause and resume from their position, stop, overlap one-shots, and
// every call is accepted without a clip or a device.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A mono 16-bit 44.1 kHz tone of the given length.
std::string WriteWav(const std::filesystem::path& folder, const std::string& name, float seconds) {
    // Two bytes per sample: 0.2 s gives 8820 samples and 17640 bytes.
    const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::string data;
    auto put32 = [&data](std::uint32_t v) {
        // RIFF numbers are little-endian, so the lowest byte goes first whatever the host's byte
        // order.
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&data](std::uint16_t v) {
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>(v >> 8));
    };
    data += "RIFF";
    // The RIFF size counts everything after this field: 36 bytes of headers plus the samples,
    // 17676 for the 0.2 s clip.
    put32(36 + bytes);
    data += "WAVEfmt ";
    // A 16-byte format chunk follows: PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame, bits per sample. The order and widths are fixed by the format.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(bytes);
    // A square wave that changes sign every 50 samples, so one period is 100 samples, or 441 Hz.
    for (std::uint32_t i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>((i / 50) % 2 ? 3000 : -3000));
    const auto path = folder / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << data;
    return path.string();
}

// The parameter is true for the silent backend and false for the mixer; each TEST_P below runs
// once with each.
class AudioBackends : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Zero flags start no SDL subsystem, audio included.
        ASSERT_EQ(SDL_Init(0), 0);
        audio = scene.AddSystem<Audio>(GetParam());
        // Without this, a mixer run that fell back to silence would repeat the silent tests and
        // still pass.
        ASSERT_EQ(audio->IsSilent(), GetParam()) << "the dummy driver opens a device";
        shortClip = audio->LoadClip(WriteWav(temp.Path(), "short.wav", 0.2f));
        longClip = audio->LoadClip(WriteWav(temp.Path(), "long.wav", 3.0f));
        ASSERT_NE(shortClip, nullptr);
        ASSERT_NE(longClip, nullptr);
        source = scene.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    }
    // Runs before the fixture's members are destroyed, so the scene and its systems are torn down
    // after SDL has quit.
    void TearDown() override { SDL_Quit(); }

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

// The last argument names the runs, so results read "Silent" and "Mixer" instead of a parameter
// index.
INSTANTIATE_TEST_SUITE_P(Backends, AudioBackends, ::testing::Values(true, false),
                         [](const auto& paramInfo) { return paramInfo.param ? "Silent" : "Mixer"; });

// The silent backend keeps game time: sounds end after their length, loops go on, a pause keeps
// the position.
TEST(SilentAudio, KeepsTimeLikeADevice) {
    testsupport::TempFolder temp;
    Scene scene;
    Audio* audio = scene.AddSystem<Audio>(true);
    AudioClip* clip = audio->LoadClip(WriteWav(temp.Path(), "c.wav", 0.2f));
    ASSERT_NE(clip, nullptr);
    auto* once = scene.CreateGameObject("Once")->AddComponent<AudioSource>();
    auto* looped = scene.CreateGameObject("Loop")->AddComponent<AudioSource>();
    auto* paused = scene.CreateGameObject("Paused")->AddComponent<AudioSource>();
    // All three share one clip, so the play position has to belong to the source, not to the clip.
    for (AudioSource* s : {once, looped, paused}) s->SetClip(clip);
    looped->SetLoop(true);
    for (AudioSource* s : {once, looped, paused}) s->Play();
    scene.Step(5, 0.02f);  // 0.1 s
    paused->Pause();
    // The paused source stays at 0.1 s through these steps, while the looping one passes the
    // clip's 0.2 s end and carries on.
    scene.Step(10, 0.02f);  // 0.3 s
    EXPECT_FALSE(once->isPlaying()) << "ended after 0.2 s";
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FALSE(paused->isPlaying());
    paused->Play();
    scene.Step(3, 0.02f);  // 0.16 s of its 0.2 s played
    EXPECT_TRUE(paused->isPlaying());
    scene.Step(3, 0.02f);  // 0.22 s: over (a restart would still play)
    EXPECT_FALSE(paused->isPlaying());
    // Another full second, five clip lengths, shows that the loop keeps repeating and does not
    // stop after its first wrap.
    scene.Step(50, 0.02f);
    EXPECT_TRUE(looped->isPlaying());
}

}  // namespace
