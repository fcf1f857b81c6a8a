/*
 * Creates a weekday label from its prefab under the given parent and sets its text, doing nothing
 * when no text component is set.
 */
#include "game/modes/UIDailyChallengeCalendarWeekItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/PlacedTemplate.h"

UIDailyChallengeCalendarWeekItem* UIDailyChallengeCalendarWeekItem::Create(engine::Transform* parent) {
    return CreatePlaced<UIDailyChallengeCalendarWeekItem>("Prefabs/UIDailyChallengeCalendarWeekItem", parent);
}

void UIDailyChallengeCalendarWeekItem::SetWeekText(const std::string& text) {
    if (mText) mText->text = text;
}
