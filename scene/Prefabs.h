// The authored templates of the game ("Prefabs/..."), registered as C++ builder functions with the
// engine's template registry. Each group registers its own templates; RegisterAllPrefabs registers
// every group once, before the first scene is built.
#pragma once

void RegisterBrickPrefabs();
void RegisterItemPrefabs();
void RegisterBallPrefabs();
void RegisterEffectPrefabs();

void RegisterAllPrefabs();
