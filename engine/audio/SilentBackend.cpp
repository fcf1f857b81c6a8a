/*
 * Simulates playback with a table of voice slots whose clocks move only in Advance, so a sound
 * ends after its length in advanced time, not real time. Load works out the length, Play copies it
 * into a free slot and returns a handle, and the other calls look the slot up through Find. A
 * handle whose voice has ended or whose slot was reused finds nothing, and the call has no effect.
 */
#include "engine/audio/SilentBackend.h"

#include <SDL2/SDL_audio.h>

#include <filesystem>

namespace engine {

namespace {
struct SilentSound final : SoundData {
    SilentSound(std::string p, bool s) : path(std::move(p)), stream(s) {}
    std::string path;
    bool stream;
};
}  // namespace

SoundData* SilentBackend::Load(const std::string& path, float& lengthSeconds) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    lengthSeconds = kUnknownLength;
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) {
        // Bytes per frame over all channels: 16-bit stereo gives 4, so 352800 bytes at 44100 Hz
        // last 2 seconds.
        const int frameBytes = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
        if (frameBytes > 0 && wav.freq > 0)
            lengthSeconds = static_cast<float>(bytes) / static_cast<float>(frameBytes * wav.freq);
        SDL_FreeWAV(buffer);
    }
    return new SilentSound(path, false);
}

SoundData* SilentBackend::OpenStream(const std::string& path, float& lengthSeconds) {
    SoundData* data = Load(path, lengthSeconds);
    // The cast holds because Load creates no other type than SilentSound.
    if (data) static_cast<SilentSound*>(data)->stream = true;
    return data;
}

// Voices hold no pointer to the data, so one that is still running keeps its clock after this.
void SilentBackend::Free(SoundData* data) { delete data; }

long long SilentBackend::Play(SoundData* data, float lengthSeconds, bool loop, float volume) {
    if (!data) return -1;
    std::size_t slot = 0;
    while (slot < mVoices.size() && mVoices[slot].active) ++slot;
    if (slot == mVoices.size()) mVoices.emplace_back();
    Voice& v = mVoices[slot];
    v = Voice{mNextGeneration++, lengthSeconds, 0, volume, true, false, loop};
    // The slot takes the low 16 bits and the generation the rest: generation 3 in slot 2 gives
    // 196610. Generations are not repeated across slots, which lets Find tell a reused slot from
    // the one the handle was made for.
    const long long voice = (v.generation << 16) | static_cast<long long>(slot);
    if (static_cast<SilentSound*>(data)->stream) {
        // The earlier stream ends only now, after the new voice has its slot; if it was already
        // over, its old handle matches nothing.
        Stop(mStreamVoice);
        mStreamVoice = voice;
    }
    return voice;
}

SilentBackend::Voice* SilentBackend::Find(long long voice) {
    if (voice < 0) return nullptr;
    const std::size_t slot = static_cast<std::size_t>(voice & 0xffff);
    if (slot >= mVoices.size()) return nullptr;
    Voice& v = mVoices[slot];
    return v.active && v.generation == (voice >> 16) ? &v : nullptr;
}

const SilentBackend::Voice* SilentBackend::Find(long long voice) const {
    return const_cast<SilentBackend*>(this)->Find(voice);
}

void SilentBackend::Pause(long long voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void SilentBackend::Resume(long long voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void SilentBackend::Stop(long long voice) {
    if (Voice* v = Find(voice)) v->active = false;
}

void SilentBackend::SetVolume(long long voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool SilentBackend::IsPlaying(long long voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

bool SilentBackend::IsPaused(long long voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

void SilentBackend::Advance(float seconds) {
    for (Voice& v : mVoices) {
        if (!v.active || v.paused) continue;
        v.position += seconds;
        // A loop keeps the remainder, so a length of 1 at position 2.5 wraps to 0.5. A loop of
        // zero length would never leave the subtraction, so it takes the other branch and ends.
        if (v.loop && v.length > 0) {
            while (v.position >= v.length) v.position -= v.length;
        } else if (v.position >= v.length) {
            v.active = false;
        }
    }
}

}  // namespace engine
