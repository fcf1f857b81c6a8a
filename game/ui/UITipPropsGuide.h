// The item guide: explains one item of the play field ("AddBall", "DoubleLife" or "Faker") by
// showing its picture alone.
#pragma once

#include <string>

#include "game/ui/UIFloatDialog.h"

class UITipPropsGuide : public UIFloatDialog {
public:
    engine::GameObject* mAddBall = nullptr;
    engine::GameObject* mDoubleLife = nullptr;
    engine::GameObject* mFaker = nullptr;

    // Any other type changes nothing.
    void Init(const std::string& type);
};
