/*
 * Passes a touching ball on to its own CheckDead. Both ball layers count, so balls already falling
 * are handled too, and an object without a NewBall is skipped.
 */
#include "game/playfield/BottomBorderCheck.h"

#include "engine/physics/Collision2D.h"
#include "game/data/LayerManager.h"
#include "game/playfield/NewBall.h"

void BottomBorderCheck::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    const LayerManager* layers = LayerManager::Instance();
    if (other->layer() != layers->LayerBall && other->layer() != layers->LayerFallingBall) return;
    if (NewBall* ball = other->GetComponent<NewBall>()) ball->CheckDead();
}
