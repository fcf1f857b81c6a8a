/*
 * Places, sizes and plays the beams of a laser item. Sizes come from the cell size and positions
 * from the laser's own row and column, so the laser has to stand in its cell first. Each beam
 * helper accepts a null beam and does nothing with it.
 */
#include "game/playfield/LaserItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/playfield/Board.h"
#include "game/playfield/BrickGrid.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/NewBrick.h"

void LaserItem::FitRowBeam(engine::TweenAnimation* beam) const {
    if (!beam) return;
    const float cell = CellSize();
    engine::Transform* t = beam->transform();
    // Shifts the beam from the laser to the middle of the row: with 7 columns, a laser in column 1
    // gets 2 cells to the right.
    t->SetLocalPosition({cell * static_cast<float>(BrickGrid::COLUMN_NUM - 1 - 2 * mColumn) * 0.5f, 0, 0});
    if (auto* sprite = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSize({cell * BrickGrid::COLUMN_NUM, sprite->size().y});
    }
}

void LaserItem::FitColumnBeam(engine::TweenAnimation* beam) const {
    if (!beam) return;
    if (auto* sprite = beam->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSize({sprite->size().x, CellSize() * Board::LIVE_ROWS});
    }
}

void LaserItem::ResetBeam(engine::TweenAnimation* beam) {
    if (!beam) return;
    // Clears the row beam's offset as well, so a reset goes before the fit.
    beam->transform()->SetLocalPosition({0, 0, 0});
    beam->transform()->SetLocalScale({1, 1, 1});
}

void LaserItem::CollapseRowBeam(engine::TweenAnimation* beam) {
    if (beam) beam->transform()->SetLocalScale({1, 0, 1});
}

void LaserItem::CollapseColumnBeam(engine::TweenAnimation* beam) {
    if (beam) beam->transform()->SetLocalScale({0, 1, 1});
}

void LaserItem::FlashRowBeam(engine::TweenAnimation* beam) {
    if (beam) beam->DORestart();
}

void LaserItem::FlashColumnBeam(engine::TweenAnimation* beam) const {
    if (!beam) return;
    if (FieldBoard* board = ActiveBoard()) {
        // The middle follows the floor: at floor 10 with 9 live rows it is row 6.
        const float middle = static_cast<float>(board->GetCurrentFloor()) - (Board::LIVE_ROWS - 1) * 0.5f;
        beam->transform()->SetLocalPosition({0, CellSize() * (middle - static_cast<float>(mRow)), 0});
    }
    beam->DORestart();
}

void LaserItem::HitBricks(const std::vector<NewBrick*>& bricks) {
    for (NewBrick* brick : bricks) brick->BrickHit();
}
