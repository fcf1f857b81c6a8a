#include "engine/audio/MixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct MixerSound final : SoundData {
    explicit MixerSound(Mix_Chunk* c) : chunk(c) {}
    Mix_Chunk* chunk;
};

// The music reads its file's bytes through the stream as it plays, so both live as long as it.
struct MixerStream final : SoundData {
    ~MixerStream() override {
        if (music) Mix_FreeMusic(music);
        if (rw) SDL_RWclose(rw);
    }
    std::string bytes;
    SDL_RWops* rw = nullptr;
    Mix_Music* music = nullptr;
};

constexpr int kFirstChannels = 32;
// The channel part of the music's handles: past every channel.
constexpr long long kMusicSlot = 0xffff;
static_assert(AudioBackend::kMaxVoices < kMusicSlot);
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The mixer adds float channels without clamping, so the limiter sees the true sum.
void SDLCALL LimitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Process(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    const int got = Mix_Init(wanted);
    if (!(got & MIX_INIT_OGG)) Debug::LogWarning("audio: no ogg decoder; ogg sounds will not load");
    if (!(got & MIX_INIT_MP3)) Debug::LogWarning("audio: no mp3 decoder; mp3 sounds will not load");
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("no audio device: ") + Mix_GetError());
        Mix_Quit();
        // The audio subsystem stays up until SDL_Quit: stopping it here would wait (up to a tenth of
        // a second, before the first frame) for the device watcher SDL's ALSA driver has started.
        return nullptr;
    }
    auto backend = std::unique_ptr<MixerBackend>(new MixerBackend());
    Uint16 format = AUDIO_F32SYS;
    Mix_QuerySpec(&backend->mFrequency, &format, &backend->mChannels);
    backend->mBytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    backend->mGeneration.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    backend->mLimiter = std::make_unique<Limiter>(backend->mChannels, backend->mFrequency);
    Mix_SetPostMix(LimitMix, backend->mLimiter.get());
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundData* MixerBackend::Load(const std::string& path, float& lengthSeconds) {
    // The stream is closed here: SDL_mixer 2.6 leaks it when it cannot recognise the data.
    const std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        Debug::LogWarning("cannot load sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    const int frameBytes = mBytesPerSample * mChannels;
    lengthSeconds = frameBytes > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(frameBytes * mFrequency) : 0;
    return new MixerSound(chunk);
}

SoundData* MixerBackend::OpenStream(const std::string& path, float& lengthSeconds) {
    auto stream = std::make_unique<MixerStream>();
    std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) return nullptr;
    stream->bytes = std::move(*bytes);
    // Only the headers are read here; the mixer decodes the rest on the audio thread as it plays.
    stream->rw = SDL_RWFromConstMem(stream->bytes.data(), static_cast<int>(stream->bytes.size()));
    stream->music = stream->rw ? Mix_LoadMUS_RW(stream->rw, 0) : nullptr;
    if (!stream->music) {
        Debug::LogWarning("cannot open music " + path + ": " + Mix_GetError());
        return nullptr;
    }
    const double duration = Mix_MusicDuration(stream->music);
    lengthSeconds = duration > 0 ? static_cast<float>(duration) : 0;
    return stream.release();
}

void MixerBackend::Free(SoundData* base) {
    if (auto* stream = dynamic_cast<MixerStream*>(base)) {
        if (mMusicPlaying == stream) {
            Mix_HaltMusic();
            mMusicPlaying = nullptr;
            ++mMusicGeneration;
        }
        delete stream;
        return;
    }
    auto* data = static_cast<MixerSound*>(base);
    if (!data) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0; ch < static_cast<int>(mGeneration.size()); ++ch) {
        if (Mix_GetChunk(ch) == data->chunk) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(data->chunk);
    delete data;
}

long long MixerBackend::Play(SoundData* base, float, bool loop, float volume) {
    if (auto* stream = dynamic_cast<MixerStream*>(base)) {
        // The volume is the music's own, kept across plays: set it before the first sample.
        Mix_VolumeMusic(ToMixVolume(volume));
        ++mMusicGeneration;  // the music before, if any, ends here
        if (Mix_PlayMusic(stream->music, loop ? -1 : 0) != 0) {
            mMusicPlaying = nullptr;
            return -1;
        }
        mMusicPlaying = stream;
        return (mMusicGeneration << 16) | kMusicSlot;
    }
    auto* data = static_cast<MixerSound*>(base);
    if (!data) return -1;
    int ch = Mix_PlayChannel(-1, data->chunk, loop ? -1 : 0);
    if (ch < 0 && static_cast<int>(mGeneration.size()) < kMaxVoices) {
        mGeneration.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(mGeneration.size()) * 2)), 0);
        ch = Mix_PlayChannel(-1, data->chunk, loop ? -1 : 0);
    }
    if (ch < 0) return -1;
    Mix_Volume(ch, ToMixVolume(volume));
    const long long gen = ++mGeneration[static_cast<std::size_t>(ch)];
    return (gen << 16) | ch;
}

bool MixerBackend::IsMusic(long long voice) const {
    // Paused music counts as playing here.
    return voice >= 0 && (voice & 0xffff) == kMusicSlot && (voice >> 16) == mMusicGeneration && Mix_PlayingMusic();
}

int MixerBackend::ChannelOf(long long voice) const {
    if (voice < 0 || (voice & 0xffff) == kMusicSlot) return -1;
    const int ch = static_cast<int>(voice & 0xffff);
    if (ch >= static_cast<int>(mGeneration.size()) || mGeneration[static_cast<std::size_t>(ch)] != (voice >> 16))
        return -1;
    return Mix_Playing(ch) ? ch : -1;  // paused channels count as playing here
}

void MixerBackend::Pause(long long voice) {
    if (IsMusic(voice)) Mix_PauseMusic();
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void MixerBackend::Resume(long long voice) {
    if (IsMusic(voice)) Mix_ResumeMusic();
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerBackend::Stop(long long voice) {
    if (IsMusic(voice)) {
        Mix_HaltMusic();
        mMusicPlaying = nullptr;
        ++mMusicGeneration;
    }
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        ++mGeneration[static_cast<std::size_t>(ch)];
    }
}

void MixerBackend::SetVolume(long long voice, float volume) {
    if (IsMusic(voice)) Mix_VolumeMusic(ToMixVolume(volume));
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

bool MixerBackend::IsPlaying(long long voice) const {
    if (IsMusic(voice)) return Mix_PausedMusic() == 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && !Mix_Paused(ch);
}

bool MixerBackend::IsPaused(long long voice) const {
    if (IsMusic(voice)) return Mix_PausedMusic() != 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Paused(ch);
}

}  // namespace engine
