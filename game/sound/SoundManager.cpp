/*
 * Builds a name-to-path table in two steps and plays from it. Awake fills the file list, Start
 * turns it into the map and adds the first source, and PlaySound looks names up in that map. A
 * call made before Start therefore finds nothing and returns.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SoundManager::Awake() {
    audioFileList = {"match.mp3",           "pickup.mp3",         "se_blockani.wav",    "se_blockdown.wav",
                     "se_blockreset.wav",   "se_blockup.wav",     "se_blockwrong.wav",  "se_btnclick.wav",
                     "se_clearpopup.wav",   "se_dailyreward.wav", "se_gethint.wav",     "se_hintin.wav",
                     "se_packageclear.wav", "se_questcomp.wav",   "se_questreward.wav", "se_usehint.wav"};
}

void SoundManager::Start() {
    audioSource = gameObject()->AddComponent<engine::AudioSource>();
    sourceList.push_back(audioSource);
    for (const std::string& file : audioFileList) {
        // The extension is cut at the last dot: "se_btnclick.wav" is stored as "se_btnclick" with
        // the path "Sound/se_btnclick.wav".
        cachedAudiosEditor[file.substr(0, file.rfind('.'))] = "Sound/" + file;
    }
}

void SoundManager::PlaySound(const std::string& audioFileName) {
    const auto found = cachedAudiosEditor.find(audioFileName);
    if (found == cachedAudiosEditor.end()) return;
    engine::AudioClip* clip = engine::AudioClip::Load(found->second);
    if (!clip) return;  // logged by the loader
    engine::AudioSource* idle = nullptr;
    for (engine::AudioSource* source : sourceList) {
        if (!source->isPlaying()) {
            idle = source;
            break;
        }
    }
    if (!idle) {
        // Every source is busy, so a new one joins the list and can be reused once it falls idle.
        idle = gameObject()->AddComponent<engine::AudioSource>();
        sourceList.push_back(idle);
    }
    idle->PlayOneShot(clip);
}
