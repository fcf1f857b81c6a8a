// One ball of a volley. The launcher prepares it (launch velocity, return callback), fires, freezes
// and resumes it; the physics moves it. It keeps itself from flying flat along a wall, and at the
// bottom it either bounces back once (double life) or stops at the launcher's height and reports
// back exactly once. Balls come from the pool and go back to it.
#pragma once

#include "common/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/playfield/BallTrail.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class Sprite;
}  // namespace engine

class NewBall : public engine::Component {
public:
    // Linked by the template builder (looked up at Awake when left empty).
    engine::Rigidbody2D* mRigibody = nullptr;
    engine::SpriteRenderer* mFace = nullptr;
    engine::GameObject* mDoubleLife = nullptr;
    // Double life taken in this volley, or a faker clone: no further double life.
    bool isDoubleLife = false;
    // Split by a faker item, or a faker clone: no further split.
    bool isFaker = false;
    // Back and sliding to the launcher.
    bool isRecycled = false;
    // Dropping after the balls-down button.
    bool isFallingDown = false;
    // Idle in the pool's list; kept by WidgetPool so that a return is not a search.
    bool isPooled = false;
    // Lives: 1 normally, 2 with a double life, 0 once back.
    int mRank = 1;
    // The launch velocity; while frozen, the velocity to resume with (world units per second).
    engine::Vector2 mVelocity;
    CallbackT<NewBall*> mDeadCallback;
    // Where it was in the last frames, for its trail (BallTrails records and draws it).
    BallTrail mTrail;

    static constexpr float SPIN_DEGREES_PER_SECOND = 360.f;
    static constexpr float MIN_VERTICAL_SPEED = 0.5f;
    static constexpr float FAKER_SCALE = 0.7f;
    static constexpr float SPEED_UP_FACTOR = 1.8f;
    static constexpr float FALL_SECONDS = 0.4f;
    static constexpr float ROTATE_BACK_SECONDS = 0.3f;

    // A new ball from "Prefabs/NewBall"; none (logged) when the template is missing.
    static NewBall* Creat();
    // The sprite of the skin in use, or none when the skins are not loaded.
    static engine::Sprite* CurrentSkinSprite();

    void InitForNormal(engine::Transform* parent, float scale, engine::Vector2 velocity, CallbackT<NewBall*> cb);
    void InitForFaker(engine::Transform* parent, float scale, engine::Vector2 velocity, CallbackT<NewBall*> cb);
    void Shoot();
    void Freeze();
    void CheckDead();
    void DoubleLife();
    void CreateFaker();
    void SpeedUp();
    void FallDown();

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Prepare(engine::Transform* parent, float scale, engine::Vector2 velocity, CallbackT<NewBall*> cb);
    float LauncherHeight() const;
};
