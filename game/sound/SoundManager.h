// A table of sixteen effect files under "Sound/", mapped by name without extension when the manager
// is placed in the scene, and played by name on the first idle source of its own pool. Nothing in
// the game asks it to play yet, and it ignores the sound switch; the files ship when a screen uses
// them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace engine {
class AudioSource;
}

class SoundManager : public Singleton<SoundManager> {
public:
    engine::AudioSource* audioSource = nullptr;
    std::vector<std::string> audioFileList;
    std::vector<engine::AudioSource*> sourceList;
    // File name without extension -> path under the assets ("Sound/match.mp3").
    std::map<std::string, std::string> cachedAudiosEditor;

    void Awake() override;
    // Adds the first source and maps every file of the table.
    void Start() override;

    // audioFileName without extension ("match"); an unknown name plays nothing.
    void PlaySound(const std::string& audioFileName);
};
