#include "game/data/DataTheme.h"

#include "game/data/GameSaveData.h"

namespace {
constexpr const char* kKey = "DataThemeName";
}

void DataTheme::InitData() {
    if (auto stored = GameSaveData::Instance()->Load<std::vector<int>>(kKey)) {
        dataThemes = *stored;
        // A list of another length cannot be indexed by skin id; keep what it says and pad or cut it.
        if (dataThemes.size() != kSkinCount) {
            engine::Debug::LogWarning("stored \"DataThemeName\" holds " + std::to_string(dataThemes.size()) +
                                      " skins; fitting it to " + std::to_string(kSkinCount));
            dataThemes.resize(kSkinCount, 0);
            Save();
        }
        return;
    }
    dataThemes.assign(kSkinCount, 0);
    dataThemes[0] = 2;
    Save();
}

void DataTheme::SetDataTheme(int index, int state) {
    if (state == 2) {
        for (int& s : dataThemes) {
            if (s == 2) s = 1;
        }
    }
    dataThemes.at(static_cast<std::size_t>(index)) = state;
    Save();
}

int DataTheme::GetCurrentThemeId() const {
    for (std::size_t i = 0; i < dataThemes.size(); ++i) {
        if (dataThemes[i] == 2) return static_cast<int>(i);
    }
    return 0;
}

void DataTheme::Save() { GameSaveData::Instance()->Save(kKey, dataThemes); }
