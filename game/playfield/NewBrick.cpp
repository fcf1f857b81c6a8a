/*
 * Runs a brick from its template to its burst. Init places it and sets its number, BrickHit takes
 * points off, and the last point leads to BrickDead, which clears the cell, discards the brick and
 * then lets its property burst others through BrickDead again, so one hit can run through a chain.
 * The number lives both here and in the board, so changes to mRank in play are passed on to the
 * board. UpdateState redraws text and colour from mRank and has to follow each change to it.
 */
#include "game/playfield/NewBrick.h"

#include <string>

#include "common/Palette.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/FieldEffects.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/FieldScreen.h"
#include "game/sound/Speaker.h"

using engine::Color;

namespace {

// Keeps an index inside the list for negative values too: -1 with size 7 gives 6, where % alone
// gives -1.
int Wrap(int value, int size) {
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

std::vector<Color> NewBrick::NormalPalette() { return {palette::kBrick.begin(), palette::kBrick.end()}; }

std::vector<Color> NewBrick::DoublePalette() { return {palette::kBrickDouble.begin(), palette::kBrickDouble.end()}; }

NewBrick* NewBrick::Create(int type, engine::TemplatePool* pool) {
    // Only the endless kind is handed the pool; the other kinds are made without one.
    NewBrick* brick = type == ENDLESS_TYPE
                          ? CreateFromTemplate<NewBrick>("Prefabs/NewBrick", type, "brick", pool)
                          : CreateFromTemplate<NewBrick>("Prefabs/NewBrick" + std::to_string(type), type, "brick");
    if (brick) brick->InitBrickPropKind(type);
    return brick;
}

// Writes all four flags, so none stays from an earlier kind. Types other than 5 to 8 set nothing
// off.
void NewBrick::InitBrickPropKind(int type) {
    isBombBrick = type == 5;
    isRowLaserBrick = type == 6;
    isColumnBrick = type == 7;
    isCrossBrick = type == 8;
}

void NewBrick::Init(engine::Transform* parent, int row, int column, int rank) {
    PlaceInCell(parent, row, column);
    if (mRankText) mRankText->transform()->SetLocalScale({1, 1, 1});
    mRank = rank <= 0 ? 1 : rank;
    // Decided once, from the starting number: in row 4 a brick of 10 is double and one of 5 is
    // not. Hits don't change it, so the brick keeps its palette as the number falls.
    mIsDouble = row + 1 < mRank;
    UpdateState();
    engine::Transform* t = transform();
    // The collision shape grows with the brick: a ball meets it at whatever size it has reached.
    t->SetLocalScale({0, 0, 1});
    engine::DOScale(t, {1, 1, 1}, mType == ENDLESS_TYPE ? ENDLESS_POP_TIME : LEVEL_POP_TIME)
        ->SetEase(engine::Ease::OutBack);
}

void NewBrick::SetColliderOn(bool isOn) {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(isOn);
}

void NewBrick::Start() { UpdateState(); }

// Lets go of the old pulse, so that UpdateWarningState can start a new one in the next use.
void NewBrick::OnRecycle() { mWarningTween.reset(); }

void NewBrick::OnReuse() {
    BoardItem::OnReuse();
    // As the template makes it: the number and the face as drawn before the first update, the
    // number at rest, the shape on.
    mRank = 10;
    mIsDouble = false;
    InitBrickPropKind(ENDLESS_TYPE);
    mWarningTween.reset();
    if (mRankText) {
        mRankText->text = "10";
        mRankText->transform()->SetLocalScale({1, 1, 1});
    }
    if (mFace) mFace->color = Color::White();
    SetColliderOn(true);
}

void NewBrick::UpdateState() {
    if (mRankText) mRankText->text = std::to_string(mRank);
    if (!mFace) return;
    if (mType == ENDLESS_TYPE) {
        const std::vector<Color>& palette = mIsDouble ? mDoubleColorsList : mColorsList;
        if (!palette.empty()) mFace->color = palette[Wrap(mRank, static_cast<int>(palette.size()))];
    } else if (!mChallengeColorList.empty()) {
        const int size = static_cast<int>(mChallengeColorList.size());
        // A plain brick counts from the first colour, a double one is a colour further on: with 5
        // colours, rank 5 takes index 4 or, doubled, index 0. An empty list leaves the face as it
        // is.
        mFace->color = mChallengeColorList[Wrap(mIsDouble ? mRank : mRank - 1, size)];
    }
}

void NewBrick::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsBall(collision.gameObject)) BrickHit();
}

void NewBrick::BrickHit() {
    // A brick already broken in this frame (by a hit, a property or its board) ignores further hits.
    if (mRank <= 0 || gameObject()->IsDestroyed()) return;
    --mRank;
    if (mRank == 0) {
        Speaker::Instance()->PlayBreakBrick();
        BrickDead(AfterBreakCheck(), true);
        return;
    }
    Speaker::Instance()->PlayHitBrick();
    if (mTextScaleAnim) mTextScaleAnim->DORestart();
    UpdateState();
    if (FieldBoard* board = ActiveBoard()) board->UpdateBrickValue(mRow, mColumn);
}

// Bursts the brick whatever its number. The callback and the property are optional: a null
// callback is skipped, and without brickPropEffect neither the flourishes nor the property run.
void NewBrick::BrickDead(Callback checkPoint, bool brickPropEffect) {
    if (gameObject()->IsDestroyed()) return;
    ShowBreakEffect();
    FieldBoard* board = ActiveBoard();
    // Comes before ShowBrokenInPlay, which asks the grid whether a live brick is left and mustn't
    // count this one.
    if (board) board->RemoveBrickItem(mRow, mColumn);
    // Marked before the callback and the property run, so nothing they set off can break it again.
    Discard();
    if (brickPropEffect) ShowBrokenInPlay(board);
    if (checkPoint) checkPoint();
    if (brickPropEffect) BrickPropEffect();
}

void NewBrick::ShowBrokenInPlay(const FieldBoard* board) {
    FieldEffects* effects = ActiveFieldEffects();
    if (!effects) return;
    effects->BrickBroke();
    if (board && !board->mGrid.HasLiveBrick()) effects->BoardCleared();
}

// Runs after the brick has left its cell, and uses the row, column and position it still holds.
void NewBrick::BrickPropEffect() {
    FieldHost* host = Host();
    FieldBoard* board = ActiveBoard();
    const engine::Vector3 position = transform()->position();
    std::vector<NewBrick*> bricks;
    if (isBombBrick || isRowLaserBrick || isColumnBrick || isCrossBrick) Speaker::Instance()->PlayBomb();
    if (isBombBrick) {
        if (host) host->ShowBomb(position);
        if (board) bricks = board->GetBombBricks(mRow, mColumn);
    } else if (isRowLaserBrick) {
        if (host) host->ShowRowLaserEffect(position);
        if (board) bricks = board->GetRowBricks(mRow);
    } else if (isColumnBrick) {
        if (host) host->ShowColumnEffect(position);
        if (board) bricks = board->GetColumnBricks(mColumn);
    } else if (isCrossBrick) {
        if (host) host->ShowCrossLaserEffert(position);
        if (board) bricks = board->GetCrossBricks(mRow, mColumn);
    }
    // These burst outright, with their own properties. Two bombs in reach of each other don't
    // loop, since BrickDead returns at once for a brick already discarded.
    for (NewBrick* brick : bricks) brick->BrickDead(AfterBreakCheck(), true);
}

void NewBrick::CutValue() {
    ShowBreakEffect();
    if (mRank < 2) return;
    // Halves rounding up, so a cut never breaks a brick: 7 goes to 4, 2 and 1, and a 1 shows only
    // the effect.
    mRank = (mRank + 1) / 2;
    UpdateState();
    if (FieldBoard* board = ActiveBoard()) board->SetBrickValue(mRow, mColumn, mRank);
}

void NewBrick::UpdateWarningState(int currentFloor) {
    const int d = (currentFloor - 1) - mRow;
    // Tests for the exact distance, not for at least that far: an endless brick in row 3 starts
    // its pulse at floor 10, and the endless loop carries it on from there.
    if (d != (mType == ENDLESS_TYPE ? ENDLESS_WARNING_ROWS : LEVEL_WARNING_ROWS)) return;
    // A continue refreshes the same floor again: one pulse per brick is enough.
    if (!mRankText || (mWarningTween && mWarningTween->IsActive())) return;
    mWarningTween =
        engine::DOScale(mRankText->transform(), {WARNING_PULSE_SCALE, WARNING_PULSE_SCALE, 1}, WARNING_PULSE_SECONDS)
            ->SetEase(engine::Ease::OutBounce)
            ->SetLoops(-1);
}

void NewBrick::ShowBreakEffect() {
    FieldScreen* screen = ActiveScreen();
    if (!screen) return;
    screen->ShowBrickBreak(transform()->position(), mFace ? mFace->color : Color::White());
}

Callback NewBrick::AfterBreakCheck() {
    // BrickDead accepts the null returned here and skips the check.
    if (!ActiveScreen()) return nullptr;
    // The screen is looked up when the check runs.
    return [] {
        if (FieldScreen* screen = ActiveFieldScreen()) screen->AfterBrickBreak();
    };
}

void NewBrick::ReachDeadLine(FieldScreen* screen) {
    if (screen) screen->GameOver(mRow);
}
