/*
 * Filters what enters the line by layer, finds the BoardItem on the collider's object or above it,
 * and lets that item decide what happens. Without a host the item is still told, with a null
 * screen.
 */
#include "game/playfield/DeadLineCheck.h"

#include "engine/physics/Collider2D.h"
#include "game/data/LayerManager.h"
#include "game/playfield/BoardItem.h"
#include "game/playfield/FieldHost.h"

void DeadLineCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    const LayerManager* layers = LayerManager::Instance();
    if (object->layer() != layers->LayerBrick && object->layer() != layers->LayerProperty) return;
    BoardItem* item = object->GetComponentInParent<BoardItem>();
    if (!item) return;
    FieldHost* host = FieldHost::Current();
    item->ReachDeadLine(host ? host->ScreenOf(ScreenMode()) : nullptr);
}
