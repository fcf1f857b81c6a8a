#include "scene/Prefabs.h"

#include "scene/DialogPrefabs.h"

void RegisterAllPrefabs() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterBrickPrefabs();
    RegisterItemPrefabs();
    RegisterBallPrefabs();
    RegisterEffectPrefabs();
    RegisterDialogPrefabs();
}
