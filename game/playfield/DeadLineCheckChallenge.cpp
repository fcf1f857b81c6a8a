/*
 * Forwards each collider entering the daily line to DeadLineCheck.
 */
#include "game/playfield/DeadLineCheckChallenge.h"

#include "game/playfield/DeadLineCheck.h"

void DeadLineCheckChallenge::OnTriggerEnter2D(engine::Collider2D* other) {
    DeadLineCheck::RemoveItemOrFindBrick(other);
}
