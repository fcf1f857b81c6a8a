#include "scene/Prefabs.h"

void RegisterAllPrefabs() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterBrickPrefabs();
    RegisterItemPrefabs();
    RegisterBallPrefabs();
    RegisterEffectPrefabs();
}
