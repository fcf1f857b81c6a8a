/*
 * Places the effect and starts a coroutine that destroys its whole object after the wait.
 */
#include "game/playfield/OneShotEffect.h"

void OneShotEffect::ShowAt(engine::Vector3 position) {
    transform()->SetPosition(position);
    StartCoroutine(DestroyLater());
}

engine::Routine OneShotEffect::DestroyLater() {
    co_await engine::WaitForSeconds{LIFE_SECONDS};
    engine::Destroy(gameObject());
}
