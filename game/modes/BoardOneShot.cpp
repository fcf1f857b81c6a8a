/*
 * Finds the one-shot game screen through the global control, null without one, and passes bomb
 * searches to the grid.
 */
#include "game/modes/BoardOneShot.h"

#include "game/modes/UIGameOneShot.h"
#include "game/ui/UIControl.h"

LevelScreen* BoardOneShot::Screen() const {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameOneshot : nullptr;
}

void BoardOneShot::GetBombBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const {
    mGrid.AroundBricks(rowIndex, columnIndex, bricks);
}
