// Balls taken out of a volley away from the launcher (the volley abandoned: a retry, a give-up) are
// seen pulled home instead of vanishing: a ghost of each flies from where the ball was to the
// launcher, speeding up and fading as it arrives. Only the look: the balls themselves are gone at once,
// as before. The ghosts live in a fixed pool; when it is full, further balls simply vanish.
#pragma once

#include <array>

#include "engine/core/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"

namespace engine {
class SpriteRenderer;
}

class RecallGhosts : public engine::Drawable {
public:
    static constexpr int kMostGhosts = 128;
    static constexpr float kSeconds = 0.35f;

    // Where the ghosts fly to (the launcher), the ball whose picture they are drawn with (the skin in
    // use) and their size in the field's units; set by the builder.
    engine::Transform* mHome = nullptr;
    const engine::SpriteRenderer* mLook = nullptr;
    float size = 40;

    // A ghost from `from` (world units) home.
    void PullHome(engine::Vector2 from);
    int flying() const { return mCount; }
    // How far along its way a ghost is `seconds` after it left (0 to 1, speeding up).
    static float ProgressAt(float seconds);

    void Update() override;
    void OnDisable() override { mCount = 0; }
    void Draw(engine::RenderContext& context, const engine::Affine2& localToWorld) override;

private:
    struct Ghost {
        engine::Vector2 from;
        float seconds = 0;
    };
    std::array<Ghost, kMostGhosts> mGhosts{};
    int mCount = 0;
    engine::DrawnSize mDrawnSize;
};
