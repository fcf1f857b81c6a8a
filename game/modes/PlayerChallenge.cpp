/*
 * Points the inherited input block at the daily screen's finished flag; with no such screen the
 * level counts as unfinished.
 */
#include "game/modes/PlayerChallenge.h"

#include "game/modes/UIGameChallenge.h"
#include "game/ui/UIControl.h"

bool PlayerChallenge::LevelFinished() const {
    const UIControl* control = UIControl::gUIControl;
    return control && control->uiGameChallenge && control->uiGameChallenge->mFinishedGame;
}
