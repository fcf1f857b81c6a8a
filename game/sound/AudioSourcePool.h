// Plays the interface's sounds named by file (chiefly the click of every UIButton): loads the file
// from the sound folder and plays it once at full volume on the first idle source of a pool that
// grows when all its sources are busy. Silent while the stored effects switch is off.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace engine {
class AudioSource;
}

class AudioSourcePool : public Singleton<AudioSourcePool> {
public:
    std::string defaultPath = "Sound/";
    std::vector<engine::AudioSource*> mAudioSourceList;

    // filePath is a file name under defaultPath, such as "btn_click.mp3".
    void PlaySound(const std::string& filePath);

private:
    engine::AudioSource* IdleSource();
    std::mutex mListLock;
};
