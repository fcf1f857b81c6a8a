// One weekday label above the calendar's grid.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class UIDailyChallengeCalendarWeekItem : public engine::Component {
public:
    engine::Text* mText = nullptr;

    // A new label from "Prefabs/UIDailyChallengeCalendarWeekItem" under parent; null when the
    // template is missing (logged).
    static UIDailyChallengeCalendarWeekItem* Create(engine::Transform* parent);
    void SetWeekText(const std::string& text);
};
