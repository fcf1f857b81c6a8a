// The endless launcher at the bottom of the field. It reads the drag (80 pixels make a shot), shows
// the aiming line and turns the launcher, fires the whole stock of balls 0.1 s apart, and collects
// them: the first ball back marks the next launch point, the others slide to it, and when the last
// one is in the launcher moves there and asks the board for the next floor; a shot waits until it
// has. It offers speed-up (after 10 s of flight) and balls-down during a volley, and pauses while a
// dialog floats over it. The keyboard and the gamepad aim too: turning the aim makes the same drag a
// finger would, from the launcher along the aim, so the same line shows, and firing releases it; their
// speed-up and balls-down controls click those buttons while they show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "game/playfield/KeyAim.h"

namespace engine {
class SpriteRenderer;
class Text;
class LineRenderer;
class TweenAnimation;
}  // namespace engine
class NewBall;
class FieldEffects;

class Player : public engine::Component {
public:
    // Scene links, set by the screen's builder.
    engine::Transform* mGun = nullptr;
    engine::Transform* mBall = nullptr;
    engine::SpriteRenderer* mBallFace = nullptr;
    engine::Text* mBallsNumText = nullptr;
    engine::GameObject* mLine = nullptr;
    engine::LineRenderer* mLineRenderer = nullptr;
    engine::TweenAnimation* mBtnBallsDown = nullptr;
    engine::TweenAnimation* mBtnSpeedUp = nullptr;
    engine::GameObject* mBricksCutValueBtn = nullptr;
    engine::GameObject* mBricksCutValueMask = nullptr;
    engine::GameObject* mBricksCutRowBtn = nullptr;
    engine::GameObject* mBricksCutRowMask = nullptr;
    // The field's flourishes (shake, flash, call-outs), which the bricks reach through the launcher.
    FieldEffects* mEffects = nullptr;

    // Loaded for this volley and not yet fired.
    std::vector<NewBall*> mBalls;
    // Fired and not yet collected.
    std::vector<NewBall*> mShootedBalls;
    // The first ball back in this volley (at most one).
    std::vector<NewBall*> mRecycleBalls;
    bool mPause = false;
    bool mReady = false;
    // Screen pixels, origin bottom-left; (0, 0) means none.
    engine::Vector2 beginDragPosition;
    engine::Vector2 endDragPosition;
    engine::RoutineHandle mShootBallsCoroutine;
    engine::RoutineHandle mSpeedUpCoroutine;

    static constexpr float DRAG_THRESHOLD = 80;  // screen pixels
    static constexpr float LINE_DEPTH = 90;      // in front of the camera
    static constexpr float MIN_ANGLE = 8;
    static constexpr float MAX_ANGLE = 172;
    static constexpr float SHOOT_INTERVAL = 0.1f;
    static constexpr int SPEED_UP_DELAY = 10;  // seconds of flight
    static constexpr float RETURN_SECONDS = 0.5f;
    static constexpr float FAKER_SPLIT_DEGREES = 45;

    // An aim angle (degrees, counter-clockwise from +x) limited to 8..172; below the horizontal it
    // goes to the side it leans to.
    static float ClampAngle(float angle);

    void StarNewGame();
    void ReadyToShoot(float angle);
    void Shoot(float angle);
    engine::Vector2 GetBalllVelocity(float angle) const;
    engine::Vector2 GetNewBalllVelocity(float angle) const;
    void GoNextFloor(NewBall* ball);
    void CreateFakerBall(NewBall* ball);
    void PauseGame();
    void ContinueGame();
    void ClickSpeedUp();
    void FallDown();
    void ShowBallsDown();
    void CloseBallsDown();
    void CloseSpeedUp();
    void DestroyAllBalls();
    void DrawLine(const std::vector<engine::Vector3>& positions);
    void ClearLine();

    void Awake() override;
    void Update() override;

protected:
    // The last ball of a volley is in and the launcher stands at its new place: the board brings the
    // next floor (a one-shot launcher ends its game here instead).
    virtual void VolleyOver();
    // While input is blocked no aiming starts and a release only ends the drag: here while a volley is
    // loading or flying or a dialog floats over the game (a level launcher blocks for longer).
    virtual bool InputBlocked() const;
    // The scale of every ball of a volley.
    virtual float BallScale() const { return 1; }

private:
    // This frame's press, hold and release of the drag, where it is and where it starts when pressed
    // (screen pixels).
    struct Drag {
        bool pressed = false, held = false, released = false;
        engine::Vector2 position;
        engine::Vector2 start;
    };
    // The pointer's drag, or the keys' while they aim and no pointer is down.
    Drag ReadDrag();
    engine::Vector2 LauncherOnScreen() const;
    void PressVolleyButtons();

    engine::Routine ShootBalls();
    engine::Routine CountDownTimeToShowSoeedUp(int time);
    void OnBallSlid(NewBall* ball, NewBall* target);
    void OnVolleyCollected(NewBall* target);
    void HideLine();
    void ResetDrag();
    void SetCountText(const std::string& text);
    static std::string CountText(int balls);
    void StopVolleyRoutines();
    static int BallsNum();
    static int BallSpeed();
    static void SetBallSpeed(int speed);

    std::vector<engine::Vector3> mAimPoints = std::vector<engine::Vector3>(2);  // reused while aiming
    KeyAim mKeyAim{MIN_ANGLE, MAX_ANGLE};
    bool mKeyAiming = false;  // the keys hold the drag
};
