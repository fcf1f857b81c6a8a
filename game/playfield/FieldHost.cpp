/*
 * Resolves the mode being played to its screen, and through that screen to its board and launcher.
 * The free functions start from the current host and give null when there is none, so callers must
 * check the result.
 */
#include "game/playfield/FieldHost.h"

#include <string>

#include "engine/core/Log.h"
#include "game/playfield/FieldScreen.h"

FieldHost::~FieldHost() { SignOut(this); }

void FieldHost::SignOut(const FieldHost* host) {
    // Only the current host can clear the pointer; an old host destroyed after a new one took over
    // leaves it alone.
    if (sCurrent == host) sCurrent = nullptr;
}

FieldScreen* FieldHost::ActiveScreen() const {
    const GameMode mode = ActiveMode();
    FieldScreen* screen = ScreenOf(mode);
    if (!screen) engine::Debug::LogWarning("no screen for game mode " + std::to_string(static_cast<int>(mode)));
    return screen;
}

FieldBoard* FieldHost::ActiveBoard() const {
    FieldScreen* screen = ActiveScreen();
    return screen ? screen->GetFieldBoard() : nullptr;
}

Player* FieldHost::ActivePlayer() const {
    FieldScreen* screen = ActiveScreen();
    return screen ? screen->GetLauncher() : nullptr;
}

FieldScreen* ActiveFieldScreen() {
    FieldHost* host = FieldHost::Current();
    return host ? host->ActiveScreen() : nullptr;
}

FieldBoard* ActiveFieldBoard() {
    FieldHost* host = FieldHost::Current();
    return host ? host->ActiveBoard() : nullptr;
}

Player* ActiveFieldPlayer() {
    FieldHost* host = FieldHost::Current();
    return host ? host->ActivePlayer() : nullptr;
}
