// A sound loaded from a file (wav, ogg or mp3), cached by its path for the life of the scene's audio
// system. Paths may be file paths or resource paths under the assets folder ("Sound/btn_click.mp3").
// Clips of one effect at several pitches can share one voice family, so a source's limit of voices
// per clip holds for the family as a whole. Music (long and looping) loads as a stream, decoded while
// it plays rather than held decoded; one stream sounds at a time.
#pragma once

#include <string>

namespace engine {

struct SoundData;

class AudioClip {
public:
    // The clip at path, loaded on first use; null (logged) when the file is missing or unreadable.
    static AudioClip* Load(const std::string& path);
    // The music at path, opened as a stream on first use; null (logged) as Load.
    static AudioClip* LoadMusic(const std::string& path);

    const std::string& path() const { return mPath; }
    const std::string& name() const { return mName; }  // file name without extension
    float length() const { return mLength; }           // seconds
    bool streamed() const { return mStreamed; }
    // The first clip of its voice family (itself unless it joined another's).
    const AudioClip* voiceFamily() const { return mFamily ? mFamily : this; }
    // Counts this clip's voices with those of `first`'s family from now on.
    void ShareVoicesWith(const AudioClip* first) { mFamily = first ? first->voiceFamily() : nullptr; }

private:
    friend class Audio;
    friend class AudioSource;
    std::string mPath;
    std::string mName;
    float mLength = 0;
    bool mStreamed = false;
    SoundData* mData = nullptr;
    const AudioClip* mFamily = nullptr;
};

}  // namespace engine
