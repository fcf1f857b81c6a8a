// Ball-skin ownership ("DataThemeName"): one state per skin of the shop, 0 locked, 1 owned, 2 owned
// and in use. Skin 0 is in use on a first run; a stored list is fitted on load to one state per skin
// with exactly one skin in use (StoredLimits::FitSkinStates).
#pragma once

#include <vector>

#include "common/Singleton.h"

class DataTheme : public Singleton<DataTheme> {
public:
    static constexpr int kSkinCount = 30;

    std::vector<int> dataThemes;

    void Awake() override { InitData(); }
    void InitData();
    std::vector<int>& GetDataThemes() { return dataThemes; }
    int GetDataThemeState(int index) const { return dataThemes.at(static_cast<std::size_t>(index)); }
    void SetDataTheme(int index, int state);
    int GetCurrentThemeId() const;

private:
    void Save();
};
