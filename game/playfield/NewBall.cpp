/*
 * Carries a ball through one volley. Either Init call resets it through Prepare and stores the
 * launch velocity, and Shoot hands that velocity to the body; Freeze stores the current one so
 * that a later Shoot resumes it. Each arrival at the bottom goes through CheckDead, which spends a
 * life from mRank and either sends the ball up again or stops it and calls the return callback.
 * FallDown reaches the same end by a tween instead of by physics.
 */
#include "game/playfield/NewBall.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "game/data/DataTheme.h"
#include "game/data/LayerManager.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/Player.h"

using engine::Vector2;
using engine::Vector3;

NewBall* NewBall::Creat() {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewBall");
    NewBall* ball = object ? object->GetComponent<NewBall>() : nullptr;
    if (!ball) engine::Debug::LogError("Prefabs/NewBall made no ball");
    return ball;
}

engine::Sprite* NewBall::CurrentSkinSprite() {
    FieldHost* host = FieldHost::Current();
    if (!host) return nullptr;
    const std::vector<engine::Sprite*>& skins = host->Skins();
    const int id = DataTheme::Instance()->GetCurrentThemeId();
    // The theme id may lie outside the loaded list; Prepare then keeps the sprite the ball already
    // has.
    if (id < 0 || id >= static_cast<int>(skins.size())) {
        engine::Debug::LogWarning("no ball skin sprite for skin " + std::to_string(id));
        return nullptr;
    }
    return skins[static_cast<std::size_t>(id)];
}

void NewBall::Awake() {
    if (!mRigibody) mRigibody = GetComponent<engine::Rigidbody2D>();
    if (!mFace) mFace = GetComponent<engine::SpriteRenderer>();
    if (!mDoubleLife) {
        if (engine::Transform* t = transform()->Find("DoubleLife")) mDoubleLife = t->gameObject();
    }
    assert(mRigibody && "the ball template carries a Rigidbody2D");
}

void NewBall::Prepare(engine::Transform* parent, float scale, Vector2 velocity, CallbackT<NewBall*> cb) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalScale({scale, scale, scale});
    t->SetLocalPosition({0, 0, 0});
    // A reused ball still carries the flags, lives and trail of its last volley, so all of them
    // are set again here.
    isDoubleLife = false;
    isFaker = false;
    isRecycled = false;
    isFallingDown = false;
    mRank = 1;
    mVelocity = velocity;
    mDeadCallback = std::move(cb);
    mTrail.Clear();
    if (mFace) {
        if (engine::Sprite* skin = CurrentSkinSprite()) mFace->sprite = skin;
    }
    if (mDoubleLife) mDoubleLife->SetActive(false);
    gameObject()->SetLayer(LayerManager::Instance()->LayerBall);
}

void NewBall::InitForNormal(engine::Transform* parent, float scale, Vector2 velocity, CallbackT<NewBall*> cb) {
    Prepare(parent, scale, velocity, std::move(cb));
}

void NewBall::InitForFaker(engine::Transform* parent, float /*scale*/, Vector2 velocity, CallbackT<NewBall*> cb) {
    Prepare(parent, FAKER_SCALE, velocity, std::move(cb));
    // Set after Prepare, which clears both flags. The scale passed in is ignored in favour of
    // FAKER_SCALE.
    isDoubleLife = true;
    isFaker = true;
}

void NewBall::Shoot() {
    gameObject()->SetActive(true);
    mRigibody->SetVelocity(mVelocity);
    mRigibody->SetAngularVelocity(SPIN_DEGREES_PER_SECOND);
}

void NewBall::Freeze() {
    // Read before the body is stopped, or Shoot would have nothing to resume with.
    mVelocity = mRigibody->velocity();
    mRigibody->SetVelocity({0, 0});
    mRigibody->SetAngularVelocity(0);
}

// The parent's world height; a ball without a parent gives its own, so it stays where it is.
float NewBall::LauncherHeight() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->position().y : transform()->position().y;
}

void NewBall::CheckDead() {
    // A ball already back has no lives left, so a second arrival can't report it again.
    if (mRank < 1) return;
    --mRank;
    engine::Transform* t = transform();
    const Vector3 at = t->position();
    const float launcherY = LauncherHeight();
    // With 2 lives the first arrival leaves 1: the ball keeps its sideways speed, goes up and
    // starts again from the launcher's height.
    if (mRank > 0) {
        Vector2 v = mRigibody->velocity();
        if (v.y < 0) v.y = -v.y;
        mRigibody->SetVelocity(v);
        t->SetPosition({at.x, launcherY, at.z});
        if (mDoubleLife) mDoubleLife->SetActive(false);
        return;
    }
    mRigibody->SetVelocity({0, 0});
    t->SetPosition({at.x, launcherY, at.z});
    mRigibody->SetAngularVelocity(0);
    engine::DORotate(t, 0, ROTATE_BACK_SECONDS);
    if (mDeadCallback) mDeadCallback(this);
}

void NewBall::DoubleLife() {
    isDoubleLife = true;
    ++mRank;
    if (mDoubleLife) mDoubleLife->SetActive(true);
}

void NewBall::CreateFaker() {
    isFaker = true;
    transform()->SetLocalScale({FAKER_SCALE, FAKER_SCALE, FAKER_SCALE});
    if (Player* player = ActiveFieldPlayer()) player->CreateFakerBall(this);
}

// Changes the stored velocity only, so a moving body speeds up at the next Shoot: 10 becomes 18.
void NewBall::SpeedUp() { mVelocity = mVelocity * SPEED_UP_FACTOR; }

void NewBall::FallDown() {
    if (isRecycled || isFallingDown) return;
    isFallingDown = true;
    gameObject()->SetLayer(LayerManager::Instance()->LayerFallingBall);
    // One life whatever the ball had, so the CheckDead at the end of the drop stops it and doesn't
    // bounce it.
    mRank = 1;
    mRigibody->SetVelocity({0, 0});
    engine::DOMoveY(transform(), LauncherHeight(), FALL_SECONDS)->OnComplete([this] { CheckDead(); });
}

void NewBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->layer() != LayerManager::Instance()->LayerUI) return;
    // Read after the step: the physics has already resolved the bounce off the wall.
    Vector2 v = mRigibody->velocity();
    if (v.x == 0 && v.y == 0) return;
    // Lifts a flat bounce to the least vertical speed and keeps its direction: 0.2 becomes 0.5,
    // -0.1 becomes -0.5, and exactly 0 goes down.
    if (v.y > 0 && v.y < MIN_VERTICAL_SPEED) {
        v.y = MIN_VERTICAL_SPEED;
    } else if (v.y > -MIN_VERTICAL_SPEED && v.y <= 0) {
        v.y = -MIN_VERTICAL_SPEED;
    }
    mRigibody->SetVelocity(v);
}
