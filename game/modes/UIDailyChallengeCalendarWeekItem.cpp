#include "game/modes/UIDailyChallengeCalendarWeekItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

UIDailyChallengeCalendarWeekItem* UIDailyChallengeCalendarWeekItem::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate("Prefabs/UIDailyChallengeCalendarWeekItem", parent);
    auto* item = object ? object->GetComponent<UIDailyChallengeCalendarWeekItem>() : nullptr;
    if (!item) {
        engine::Debug::LogWarning("no template Prefabs/UIDailyChallengeCalendarWeekItem");
        return nullptr;
    }
    item->transform()->SetLocalPosition({0, 0, 0});
    item->transform()->SetLocalScale({1, 1, 1});
    return item;
}

void UIDailyChallengeCalendarWeekItem::SetWeekText(const std::string& text) {
    if (mText) mText->text = text;
}
