/*
 * Ties the level board to the one-shot screen, looked up through UIControl on every call and null
 * when there is no control, and answers both neighbour queries over mAllBricks through
 * brick_grid::AroundBricks.
 */
#include "game/modes/BoardOneShot.h"

#include "game/modes/UIGameOneShot.h"
#include "game/playfield/BrickGrid.h"
#include "game/ui/UIControl.h"

LevelScreen* BoardOneShot::Screen() const {
    UIControl* control = UIControl::gUIControl;
    return control ? control->uiGameOneshot : nullptr;
}

void BoardOneShot::GetBombBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const {
    brick_grid::AroundBricks(mAllBricks, rowIndex, columnIndex, bricks);
}

std::vector<NewBrick*> BoardOneShot::GetAroundBricks(int rowIndex, int columnIndex) const {
    return brick_grid::AroundBricks(mAllBricks, rowIndex, columnIndex);
}
