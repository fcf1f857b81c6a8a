/*
 * Leaves at most one of three pictures on; the early return keeps the previous picture for an
 * unknown name.
 */
#include "game/ui/UITipPropsGuide.h"

void UITipPropsGuide::Init(const std::string& type) {
    if (type != "AddBall" && type != "DoubleLife" && type != "Faker") return;
    auto show = [](engine::GameObject* picture, bool on) {
        if (picture) picture->SetActive(on);
    };
    show(mAddBall, type == "AddBall");
    show(mDoubleLife, type == "DoubleLife");
    show(mFaker, type == "Faker");
}
