/*
 * Loads the player's switches and, after each change, stores the whole record, so a setter also
 * writes the other two fields as held in memory.
 */
#include "game/data/DataSetting.h"

#include "game/data/GameSaveData.h"

namespace {
constexpr const char* kKey = "DataSettingSave";
}

void DataSetting::InitData() {
    std::string problems;
    if (auto stored = GameSaveData::Instance()->Load<DataSettingSave>(kKey, &problems)) {
        save = *stored;
        if (!problems.empty()) Save();  // written back without what could not be used
        return;
    }
    // Reached when the key is absent or its text is unusable; the defaults are stored at once.
    save = DataSettingSave{};
    Save();
}

void DataSetting::SetGameSound(bool on) {
    save.sound = on;
    Save();
}

void DataSetting::SetGameMusic(bool on) {
    save.music = on;
    Save();
}

void DataSetting::SetAimGuide(bool on) {
    save.aimGuide = on;
    Save();
}

void DataSetting::Save() { GameSaveData::Instance()->Save(kKey, save); }
