// A sound loaded from a file (wav, ogg or mp3), cached by its path for the life of the scene's audio
// system. Paths may be file paths or resource paths under the assets folder ("Sound/btn_click.mp3").
#pragma once

#include <string>

namespace engine {

struct SoundData;

class AudioClip {
public:
    // The clip at path, loaded on first use; null (logged) when the file is missing or unreadable.
    static AudioClip* Load(const std::string& path);

    const std::string& path() const { return mPath; }
    const std::string& name() const { return mName; }  // file name without extension
    float length() const { return mLength; }           // seconds

private:
    friend class Audio;
    friend class AudioSource;
    std::string mPath;
    std::string mName;
    float mLength = 0;
    SoundData* mData = nullptr;
};

}  // namespace engine
