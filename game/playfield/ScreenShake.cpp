#include "game/playfield/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

using engine::Vector2;

namespace {
constexpr float kTwoPi = 6.2831853f;
// Two unrelated frequencies (turns per second): the picture wobbles rather than sliding to and fro.
constexpr float kWiggleX = 23, kWiggleY = 17;
}  // namespace

Vector2 ScreenShake::OffsetAt(float pixels, float seconds) {
    if (seconds < 0 || seconds >= kSeconds || pixels <= 0) return {0, 0};
    const float left = 1 - seconds / kSeconds;
    const float reach = std::min(pixels, kMostPixels) * left * left;
    return {std::round(reach * std::sin(kTwoPi * kWiggleX * seconds)),
            std::round(reach * std::cos(kTwoPi * kWiggleY * seconds))};
}

void ScreenShake::Shake(float pixels) {
    const float strength = std::min(pixels, kMostPixels);
    if (strength <= 0) return;
    // A stronger shake starts again; a weaker one leaves the running one as it is.
    if (shaking() && OffsetAt(mPixels, mSeconds).Magnitude() >= strength * 0.5f) return;
    mPixels = strength;
    mSeconds = 0;
}

void ScreenShake::LateUpdate() {
    if (!shaking()) return;
    engine::Camera* camera = engine::Camera::main();
    const Vector2 pixels = OffsetAt(mPixels, mSeconds);
    mSeconds += engine::Time::deltaTime;
    if (mSeconds >= kSeconds) mPixels = 0;
    if (!camera || (pixels.x == 0 && pixels.y == 0)) return;
    const float ppu = camera->PixelsPerUnit();
    if (ppu <= 0) return;
    mShift = pixels * (1 / ppu);
    mShifted = camera;
    engine::Transform* t = camera->transform();
    const engine::Vector3 at = t->position();
    // The picture moves by the offset: the camera the other way.
    t->SetPosition({at.x - mShift.x, at.y - mShift.y, at.z});
    if (!mPutBack.IsRunning()) mPutBack = StartCoroutine(PutBackAtFrameEnd());
}

engine::Routine ScreenShake::PutBackAtFrameEnd() {
    co_await engine::WaitForEndOfFrame{};
    PutBack();
}

void ScreenShake::PutBack() {
    engine::Camera* camera = mShifted.Get();
    mShifted = nullptr;
    if (!camera) return;
    engine::Transform* t = camera->transform();
    const engine::Vector3 at = t->position();
    t->SetPosition({at.x + mShift.x, at.y + mShift.y, at.z});
}

void ScreenShake::OnDisable() {
    PutBack();
    mPutBack.Stop();
    mPixels = 0;
}
