/*
 * Redraws a two-point line while the launcher aims, from just outside the launcher to the spot
 * where a ray first meets something. LateUpdate decides whether the line is wanted, rebuilds the
 * angle from the player's drag and asks FirstHit for the far end. Hide is the way out when there
 * is nothing to draw.
 */
#include "game/playfield/AimGuide.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/data/DataSetting.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Player.h"

std::optional<engine::Vector2> AimGuide::FirstHit(const engine::Physics2D& physics, engine::Vector2 from,
                                                  float degrees) {
    const LayerManager* layers = LayerManager::Instance();
    // One bit for each layer number, so a collider on a layer left out of the mask does not stop
    // the ray.
    const std::uint32_t mask = (1u << layers->LayerUI) | (1u << layers->LayerBrick);
    const float a = degrees * engine::Deg2Rad;
    const auto hit = physics.Raycast(from, {std::cos(a), std::sin(a)}, kReach, mask);
    if (!hit) return std::nullopt;
    return hit->point;
}

void AimGuide::Hide() {
    if (mLine && mLine->activeSelf()) mLine->SetActive(false);
}

void AimGuide::LateUpdate() {
    // The guide follows the drag line: it shows while the launcher aims, at the angle it would fire.
    const Player* player = mPlayer;
    const bool aiming = player && player->mReady && player->mGun && player->mLine && player->mLine->activeSelf();
    engine::Scene* world = scene();
    if (!aiming || !world || !mLineRenderer || !DataSetting::Instance()->GetAimGuide()) {
        Hide();
        return;
    }
    const engine::Vector2 drag = player->endDragPosition - player->beginDragPosition;
    // atan2 takes y first and gives radians, while ClampAngle and FirstHit work in degrees: a drag
    // of (100, 100) is 45 before the clamp.
    const float degrees = Player::ClampAngle(std::atan2(drag.y, drag.x) * engine::Rad2Deg);
    const engine::Vector3 gun = player->mGun->position();
    const std::optional<engine::Vector2> hit = FirstHit(engine::Physics2D::Of(*world), {gun.x, gun.y}, degrees);
    // The dots start past the display ball and the arrow, not over them.
    const float a = degrees * engine::Deg2Rad;
    const engine::Vector2 start{gun.x + kStartGap * std::cos(a), gun.y + kStartGap * std::sin(a)};
    // A hit within 0.7 of the launcher's centre lies nearer than the line's start, so the line
    // would run backwards.
    if (!hit || engine::Vector2::Distance(*hit, {gun.x, gun.y}) <= kStartGap) {
        Hide();
        return;
    }
    mLineRenderer->SetPositionCount(2);
    mLineRenderer->SetPosition(0, {start.x, start.y, gun.z});
    mLineRenderer->SetPosition(1, {hit->x, hit->y, gun.z});
    // Switched on after both points are set, so the line does not appear with the points of an
    // earlier aim.
    if (!mLine->activeSelf()) mLine->SetActive(true);
}
