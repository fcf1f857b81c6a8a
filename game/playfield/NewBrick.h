// One numbered brick of a board: every ball or laser hit takes a point off, at zero it bursts in its
// colour, clears its cell and may set off its property (bomb, row, column or cross laser). Its colour
// follows its number; far enough below the newest row its number pulses as a warning. All modes.
#pragma once

#include <vector>

#include "common/Callback.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "game/playfield/BoardItem.h"

namespace engine {
class SpriteRenderer;
class Text;
class TweenAnimation;
}  // namespace engine

class NewBrick : public BoardItem {
public:
    static constexpr float ENDLESS_POP_TIME = 0.5f;
    static constexpr float LEVEL_POP_TIME = 0.3f;
    // Rows between a brick and the newest row at which the warning pulse starts.
    static constexpr int ENDLESS_WARNING_ROWS = 6;
    static constexpr int LEVEL_WARNING_ROWS = 8;
    // The warning pulse: the number grows to this scale and back, bouncing, over and over.
    static constexpr float WARNING_PULSE_SCALE = 1.5f;
    static constexpr float WARNING_PULSE_SECONDS = 0.5f;

    engine::SpriteRenderer* mFace = nullptr;
    engine::Text* mRankText = nullptr;
    engine::TweenAnimation* mTextScaleAnim = nullptr;
    int mRank = 10;
    bool mIsDouble = false;
    std::vector<engine::Color> mColorsList = NormalPalette();
    std::vector<engine::Color> mDoubleColorsList = DoublePalette();
    std::vector<engine::Color> mChallengeColorList;
    bool isBombBrick = false;
    bool isRowLaserBrick = false;
    bool isColumnBrick = false;
    bool isCrossBrick = false;

    static std::vector<engine::Color> NormalPalette();
    static std::vector<engine::Color> DoublePalette();

    // A brick of the kind from its template ("Prefabs/NewBrick", or "Prefabs/NewBrick" + kind);
    // none when the template is missing. An endless brick may come from a pool.
    static NewBrick* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column, int rank);
    void InitBrickPropKind(int type);
    void UpdateState();
    void BrickHit();
    void BrickDead(Callback checkPoint, bool brickPropEffect);
    void BrickPropEffect();
    void CutValue();
    void UpdateWarningState(int currentFloor);
    // Switches the collision shape on or off.
    void SetColliderOn(bool isOn);

    void Start() override;
    void OnRecycle() override;
    void OnReuse() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // A brick at the dead line ends the game on the line's screen, with its row.
    void ReachDeadLine(FieldScreen* screen) override;

private:
    void ShowBreakEffect();
    // Tells the field's flourishes of a break in play, and of the board it leaves empty.
    static void ShowBrokenInPlay(const FieldBoard* board);
    // The after-break check of the active mode's screen (the endless checkpoint check); none when
    // the mode has no screen.
    static Callback AfterBreakCheck();

    engine::TweenPtr mWarningTween;
};
