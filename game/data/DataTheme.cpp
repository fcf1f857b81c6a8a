/*
 * Holds one state number per skin and rewrites the whole list on every change. The skin in use is
 * not stored separately: it is found by searching for the state 2.
 */
#include "game/data/DataTheme.h"

#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"

namespace {
constexpr const char* kKey = "DataThemeName";
}

void DataTheme::InitData() {
    std::string problems;
    auto fit = [](std::vector<int>& states, StoredLimits::Problems& found) {
        StoredLimits::FitSkinStates(states, kSkinCount, found);
    };
    if (auto stored = GameSaveData::Instance()->Load<std::vector<int>>(kKey, fit, &problems)) {
        dataThemes = *stored;
        if (!problems.empty()) Save();  // written back fitted
        return;
    }
    dataThemes.assign(kSkinCount, 0);
    dataThemes[0] = 2;
    Save();
}

void DataTheme::SetDataTheme(int index, int state) {
    // The old skin in use is demoted first so that two entries are never 2: {2, 1, 0} with skin 1
    // put in use becomes {1, 2, 0}.
    if (state == 2) {
        for (int& s : dataThemes) {
            if (s == 2) s = 1;
        }
    }
    // The index must lie inside the list, since at() throws otherwise.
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
