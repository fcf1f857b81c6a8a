/*
 * Update reads the pointer or the keys as one drag, and its release calls Shoot, which loads the
 * volley into mBalls. ShootBalls moves those balls one by one to mShootedBalls, and GoNextFloor,
 * the callback given to each ball, slides it to the first one back. OnBallSlid then takes it out
 * of the volley. Once both lists are empty the display ball slides over, and OnVolleyCollected
 * moves the launcher and calls VolleyOver. The lists and mPause decide whether input counts, so a
 * ball left in one of them blocks the next shot.
 */
#include "game/playfield/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/FieldScreen.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/WidgetPool.h"
#include "game/sound/Speaker.h"

using engine::Control;
using engine::Controls;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

// The press, hold and release tests take the primary mouse button or the first touch.
bool PressedThisFrame() {
    return Input::GetMouseButtonDown(0) ||
           (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began);
}
bool Held() { return Input::GetMouseButton(0) || Input::touchCount() > 0; }
bool ReleasedThisFrame() {
    return Input::GetMouseButtonUp(0) ||
           (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Ended);
}
// Positions come from the first touch; a mouse stands in for it on a desktop.
Vector2 FirstTouchPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    const Vector3 mouse = Input::mousePosition();
    return {mouse.x, mouse.y};
}

Vector3 ScreenToWorld(Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, Player::LINE_DEPTH});
}

// In degrees from -180 to 180, counter-clockwise from +x; a zero vector gives 0.
float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * engine::Rad2Deg; }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool Contains(const std::vector<NewBall*>& list, const NewBall* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

void Erase(std::vector<NewBall*>& list, const NewBall* ball) {
    auto it = std::find(list.begin(), list.end(), ball);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// 3 becomes 8 and 175 becomes 172. Below the horizontal, -30 gives 8 and -120 gives 172; straight
// down, -90, also gives 172.
float Player::ClampAngle(float angle) {
    if (angle >= 0) return std::clamp(angle, MIN_ANGLE, MAX_ANGLE);
    return angle > -90 ? MIN_ANGLE : MAX_ANGLE;
}

int Player::BallsNum() {
    FieldScreen* screen = ActiveFieldScreen();
    return screen ? screen->CurrentBallsNum() : 0;
}

int Player::BallSpeed() {
    FieldHost* host = FieldHost::Current();
    return host ? host->BallSpeed() : FieldHost::DEFAULT_BALL_SPEED;
}

void Player::SetBallSpeed(int speed) {
    if (FieldHost* host = FieldHost::Current()) host->SetBallSpeed(speed);
}

void Player::Awake() {
    if (mBall) mBall->gameObject()->SetActive(false);
    if (mBallsNumText) mBallsNumText->gameObject()->SetActive(false);
}

// Puts the launcher back at its origin, with the default ball speed and the buttons as they are
// between volleys. It leaves the three ball lists alone; DestroyAllBalls is what empties them.
void Player::StarNewGame() {
    if (mBallFace) {
        if (engine::Sprite* skin = NewBall::CurrentSkinSprite()) mBallFace->sprite = skin;
    }
    HideLine();
    SetCountText(CountText(BallsNum()));
    mPause = false;
    mReady = false;
    CloseBallsDown();
    CloseSpeedUp();
    if (mBall) mBall->SetLocalPosition({0, 0, 0});
    if (mGun) mGun->SetLocalPosition({0, 0, 0});
    if (mBall) mBall->gameObject()->SetActive(true);
    if (mBallsNumText) mBallsNumText->gameObject()->SetActive(true);
}

void Player::Update() {
    // Comes before the input test because these buttons are for a volley under way, just when
    // InputBlocked holds.
    PressVolleyButtons();
    const Drag drag = ReadDrag();
    const bool released = drag.released;
    // Only a release counts, and it ends whatever drag was going on.
    if (InputBlocked()) {
        if (released) {
            HideLine();
            ResetDrag();
        }
        return;
    }
    // The keys report a press in every frame they aim, so the start is taken only while none is
    // set.
    if (drag.pressed && beginDragPosition == Vector2{0, 0}) beginDragPosition = drag.start;
    // The display ball is still sliding to the first ball back, and the launcher follows it when it
    // arrives: new balls are the launcher's children and would jump with it. A drag may begin now, but
    // it aims and fires only once the launcher stands at its new place.
    if (!mRecycleBalls.empty()) {
        if (released) ResetDrag();
        return;
    }
    if (drag.held) {
        // A press made while input was blocked never set a start, so holding on from it does not
        // begin to aim when the block ends.
        if (beginDragPosition == Vector2{0, 0}) return;
        endDragPosition = drag.position;
        const Vector2 pull = endDragPosition - beginDragPosition;
        // One axis must reach 80 by itself: a pull of (60, 60) is not enough, though it is about
        // 85 pixels long. Once set, mReady stays set until the drag ends, even if the pointer
        // comes back.
        if (std::fabs(pull.x) >= DRAG_THRESHOLD || std::fabs(pull.y) >= DRAG_THRESHOLD) mReady = true;
        if (mReady) {
            mAimPoints[0] = ScreenToWorld(beginDragPosition);
            mAimPoints[1] = ScreenToWorld(endDragPosition);
            DrawLine(mAimPoints);
            ReadyToShoot(AngleOf(pull));
        }
    }
    if (!released) return;
    HideLine();
    // A tap leaves mReady false and only hides the line. The angle comes from the last held
    // position; a fire from the keys reports held and released together, so the block above has
    // already set it in this frame.
    if (mReady) Shoot(AngleOf(endDragPosition - beginDragPosition));
    ResetDrag();
}

Player::Drag Player::ReadDrag() {
    const Vector2 at = FirstTouchPosition();
    const Drag pointer{PressedThisFrame(), Held(), ReleasedThisFrame(), at, at};
    const bool pointerActive = pointer.pressed || pointer.held || pointer.released;
    // The keys aim only over a launcher that could fire; a pointer takes the drag from them.
    if (pointerActive || InputBlocked() || !mRecycleBalls.empty()) {
        // Drops the keys' drag without firing. Clearing the start here lets a pointer pressed in
        // this same frame begin from its own position.
        if (mKeyAiming) {
            mKeyAiming = false;
            HideLine();
            ResetDrag();
        }
        return pointer;
    }
    // Left is positive because angles grow counter-clockwise; both held together cancel out.
    const int turn = (Controls::Held(Control::Left) ? 1 : 0) - (Controls::Held(Control::Right) ? 1 : 0);
    const bool turnPressed = Controls::Down(Control::Left) || Controls::Down(Control::Right);
    const bool fire = Controls::Down(Control::Fire);
    if (Controls::Down(Control::Up)) {
        mKeyAim.StraightUp();
        mKeyAiming = true;
    }
    if (turn != 0) mKeyAiming = true;
    mKeyAim.Turn(turn, turnPressed, engine::Time::deltaTime);
    // Fire alone gets past this test, so a shot needs no turning first: press, hold and release
    // then arrive in one frame and Update aims and shoots in a single pass.
    if (!mKeyAiming && !fire) return pointer;
    // A drag from the launcher along the aim, longer than a shot needs; a fire ends it in its frame.
    const float a = mKeyAim.angle() * engine::Deg2Rad;
    // A quarter of the screen height, but at least 160 pixels: a height of 600 would give 150 and
    // is raised to 160. Even at 45 degrees, where both axes are shortest, 160 leaves about 113 on
    // each, above the 80 that Update asks for.
    const float length = std::max(0.25f * static_cast<float>(engine::Screen::height), 2 * DRAG_THRESHOLD);
    const Vector2 start = LauncherOnScreen();
    mKeyAiming = !fire;
    return {true, true, fire, start + Vector2{std::cos(a), std::sin(a)} * length, start};
}

// Without a camera or a launcher the drag starts from the middle of the screen's bottom edge.
Vector2 Player::LauncherOnScreen() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !mGun) return {0.5f * static_cast<float>(engine::Screen::width), 0};
    return camera->WorldToScreenPoint(mGun->position()).xy();
}

void Player::PressVolleyButtons() {
    if (mPause) return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    if (mBtnSpeedUp && Controls::Down(Control::SpeedUp)) events->Click(mBtnSpeedUp->gameObject());
    if (mBtnBallsDown && Controls::Down(Control::BallsDown)) events->Click(mBtnBallsDown->gameObject());
}

// A ball stays in mShootedBalls until its slide home is over, so the block lasts through the
// slides. The display ball's own slide comes after that, and Update covers it by testing
// mRecycleBalls.
bool Player::InputBlocked() const { return !mShootedBalls.empty() || !mBalls.empty() || mPause; }

void Player::ResetDrag() {
    beginDragPosition = {0, 0};
    endDragPosition = {0, 0};
    mReady = false;
}

void Player::HideLine() {
    ClearLine();
    SetActive(mLine, false);
}

// The launcher's rotation is 0 when it aims straight up, hence the 90 taken off: 8 degrees turns
// it to -82 and 172 to 82.
void Player::ReadyToShoot(float angle) {
    SetActive(mLine, true);
    if (mGun) mGun->SetLocalRotation(ClampAngle(angle) - 90);
}

Vector2 Player::GetBalllVelocity(float angle) const { return GetNewBalllVelocity(ClampAngle(angle)); }

// Does not limit the angle, unlike GetBalllVelocity: a split ball may have to fly flat or
// downward.
Vector2 Player::GetNewBalllVelocity(float angle) const {
    const float a = angle * engine::Deg2Rad;
    const float speed = static_cast<float>(BallSpeed());
    return {speed * std::cos(a), speed * std::sin(a)};
}

// Loads the whole volley at once, with one direction for all, and leaves the firing to ShootBalls.
// When the pool gives no ball that one is skipped, so the volley can be smaller than the stock.
void Player::Shoot(float angle) {
    Speaker::Instance()->PlayShoot();
    Speaker::Instance()->EndHitChain();
    if (FieldScreen* screen = ActiveFieldScreen()) screen->CloseDragGuide();
    const int count = BallsNum();
    for (int i = 0; i < count; ++i) {
        NewBall* ball = WidgetPool::Instance()->PopBall();
        if (!ball) continue;
        ball->InitForNormal(mGun, BallScale(), GetBalllVelocity(angle), [this](NewBall* b) { GoNextFloor(b); });
        mBalls.push_back(ball);
        ball->gameObject()->SetActive(false);
    }
    // Routines left from the volley before must not run on, or two would fire from the same list.
    StopVolleyRoutines();
    mShootBallsCoroutine = StartCoroutine(ShootBalls());
    ShowBallsDown();
    mSpeedUpCoroutine = StartCoroutine(CountDownTimeToShowSoeedUp(SPEED_UP_DELAY));
}

// The wait comes before each shot, the first included, so 50 balls take at least 5 seconds to
// leave. A pause ends the loop with the rest still in mBalls, and ContinueGame starts a new
// routine for them.
engine::Routine Player::ShootBalls() {
    co_await engine::WaitForEndOfFrame{};
    const int n = static_cast<int>(mBalls.size());
    for (int i = 0; i < n && !mPause; ++i) {
        co_await engine::WaitForSeconds{SHOOT_INTERVAL};
        // Balls down may have emptied the list while this wait ran.
        if (mBalls.empty()) co_return;
        // The loaded balls are all alike: firing the last one moves no other.
        NewBall* ball = mBalls.back();
        ball->Shoot();
        mShootedBalls.push_back(ball);
        mBalls.pop_back();
        SetCountText(mBalls.empty() ? "" : CountText(static_cast<int>(mBalls.size())));
    }
}

// Counts seconds of play, holding still while the game is paused, and gives up once no ball is
// flying. Its first test comes after a full second, well after the first ball's 0.1 s.
engine::Routine Player::CountDownTimeToShowSoeedUp(int time) {
    int counter = time;
    for (int k = 0; k < time; ++k) {
        co_await engine::WaitForSeconds{1.f};
        --counter;
        while (mPause) co_await engine::NextFrame{};
        if (mShootedBalls.empty()) co_return;
        if (counter == 0 && mBtnSpeedUp) {
            // Rewound first so that the button's animation plays from its beginning in each
            // volley.
            mBtnSpeedUp->DORewind();
            mBtnSpeedUp->DOPlayForward();
        }
    }
}

void Player::ClickSpeedUp() {
    // A second click in the same volley would multiply the flying balls' speed again.
    if (BallSpeed() == FieldHost::MAX_BALL_SPEED) return;
    // Faker splits take their speed from here, so balls split later match the faster ones.
    SetBallSpeed(FieldHost::MAX_BALL_SPEED);
    for (NewBall* ball : mShootedBalls)
        ball->mRigibody->SetVelocity(ball->mRigibody->velocity() * NewBall::SPEED_UP_FACTOR);
    for (NewBall* ball : mBalls) ball->SpeedUp();
}

// The first ball back becomes the target and slides to its own place, which takes the same half
// second and ends in OnBallSlid like the others. Balls no longer in the volley are ignored.
void Player::GoNextFloor(NewBall* ball) {
    if (!Contains(mShootedBalls, ball)) return;
    if (mRecycleBalls.empty()) mRecycleBalls.push_back(ball);
    NewBall* target = mRecycleBalls.front();
    ball->isRecycled = true;
    engine::DOMoveX(ball->transform(), target->transform()->position().x, RETURN_SECONDS)
        ->OnComplete([this, ball, target] { OnBallSlid(ball, target); });
}

void Player::OnBallSlid(NewBall* ball, NewBall* target) {
    // The volley was abandoned while this ball slid.
    if (!Contains(mShootedBalls, ball)) return;
    Erase(mShootedBalls, ball);
    // The target is kept out of the pool until the end, because later balls still read its
    // position.
    if (ball != target) WidgetPool::Instance()->RecycleBall(ball);
    // Both lists count: in a long volley the first balls can be home while others are still
    // waiting to be fired.
    if (!mShootedBalls.empty() || !mBalls.empty()) return;
    CloseBallsDown();
    CloseSpeedUp();
    if (!mBall) {
        OnVolleyCollected(target);
        return;
    }
    engine::DOMoveX(mBall, target->transform()->position().x, RETURN_SECONDS)->OnComplete([this, target] {
        OnVolleyCollected(target);
    });
}

// The launcher moves in the same call that empties mRecycleBalls, so Update never aims from the
// old place. The board is asked for the next floor only after that.
void Player::OnVolleyCollected(NewBall* target) {
    Speaker::Instance()->EndHitChain();
    WidgetPool::Instance()->RecycleBall(target);
    mRecycleBalls.clear();
    SetCountText(CountText(BallsNum()));
    if (mGun && mBall) mGun->SetLocalPosition(mBall->localPosition());
    VolleyOver();
    SetBallSpeed(FieldHost::DEFAULT_BALL_SPEED);
}

void Player::VolleyOver() {
    if (FieldBoard* board = ActiveFieldBoard()) board->NextFloor();
}

// A ball flying straight up, at 90 degrees, goes on at 135 while its clone leaves at 45, both at
// the current ball speed. If the pool has no ball, the first one still turns.
void Player::CreateFakerBall(NewBall* ball) {
    const Vector2 v = ball->mRigibody->velocity();
    const float a = AngleOf(v);
    ball->mRigibody->SetVelocity(GetNewBalllVelocity(a + FAKER_SPLIT_DEGREES));
    NewBall* clone = WidgetPool::Instance()->PopBall();
    if (!clone) return;
    clone->InitForFaker(mGun, 1, GetNewBalllVelocity(a - FAKER_SPLIT_DEGREES), [this](NewBall* b) { GoNextFloor(b); });
    clone->transform()->SetPosition(ball->transform()->position());
    clone->Shoot();
    // Without this entry GoNextFloor would ignore the clone and the volley could end while it
    // still flew.
    mShootedBalls.push_back(clone);
}

void Player::PauseGame() {
    mPause = true;
    for (NewBall* ball : mShootedBalls) ball->Freeze();
}

void Player::ContinueGame() {
    mPause = false;
    // Balls already back stay where they are; the others fly on as they were frozen.
    for (NewBall* ball : mShootedBalls) {
        if (ball->mRank > 0) ball->Shoot();
    }
    if (mBalls.empty()) return;
    // The routine from before the pause may still be in its wait; left running, it would fire
    // beside the new one.
    mShootBallsCoroutine.Stop();
    mShootBallsCoroutine = StartCoroutine(ShootBalls());
}

void Player::FallDown() {
    StopVolleyRoutines();
    for (NewBall* ball : mBalls) WidgetPool::Instance()->RecycleBall(ball);
    mBalls.clear();
    SetCountText("");
    // Looping over a copy keeps the iteration valid even if a ball's FallDown changes
    // mShootedBalls.
    const std::vector<NewBall*> flying = mShootedBalls;
    for (NewBall* ball : flying) ball->FallDown();
}

// During a volley the two cut buttons give way to their masks; CloseBallsDown swaps them back.
void Player::ShowBallsDown() {
    if (mBtnBallsDown) {
        mBtnBallsDown->DORewind();
        mBtnBallsDown->DOPlayForward();
    }
    SetActive(mBricksCutValueBtn, false);
    SetActive(mBricksCutRowBtn, false);
    SetActive(mBricksCutValueMask, true);
    SetActive(mBricksCutRowMask, true);
}

void Player::CloseBallsDown() {
    if (mBtnBallsDown) mBtnBallsDown->DOPlayBackwards();
    SetActive(mBricksCutValueBtn, true);
    SetActive(mBricksCutRowBtn, true);
    SetActive(mBricksCutValueMask, false);
    SetActive(mBricksCutRowMask, false);
}

void Player::CloseSpeedUp() {
    SetBallSpeed(FieldHost::DEFAULT_BALL_SPEED);
    if (mBtnSpeedUp) mBtnSpeedUp->DOPlayBackwards();
}

void Player::DestroyAllBalls() {
    StopVolleyRoutines();
    WidgetPool* pool = WidgetPool::Instance();
    for (auto* list : {&mBalls, &mShootedBalls, &mRecycleBalls}) {
        for (NewBall* ball : *list) {
            // The slides are ended first, or their completion would go on moving and handling
            // balls already given back.
            engine::DOTween::Kill(ball->gameObject());
            pool->RecycleBall(ball);
        }
        list->clear();
    }
    if (mBall) {
        // A display ball still sliding would otherwise end in OnVolleyCollected and bring a new
        // floor to an abandoned game.
        engine::DOTween::Kill(mBall->gameObject());
        mBall->gameObject()->SetActive(false);
    }
    if (mBallsNumText) mBallsNumText->gameObject()->SetActive(false);
}

void Player::DrawLine(const std::vector<Vector3>& positions) {
    if (mLineRenderer) mLineRenderer->SetPositions(positions);
}

void Player::ClearLine() {
    if (mLineRenderer) mLineRenderer->SetPositionCount(0);
}

void Player::StopVolleyRoutines() {
    mShootBallsCoroutine.Stop();
    mSpeedUpCoroutine.Stop();
}

void Player::SetCountText(const std::string& text) {
    if (mBallsNumText) mBallsNumText->text = text;
}

std::string Player::CountText(int balls) {
    // Appended, not "x" + std::to_string(...): GCC 12 at -O2 reports a false -Wrestrict on that form.
    std::string text = "x";
    text += std::to_string(balls);
    return text;
}
