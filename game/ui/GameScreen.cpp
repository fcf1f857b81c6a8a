/*
 * Serves modes whose coin display belongs to the play field; without a field it does nothing.
 */
#include "game/ui/GameScreen.h"

#include "game/playfield/FieldScreen.h"

void GameScreen::RefreshCoins() {
    if (FieldScreen* field = Field()) field->UpdateDataState();
}
