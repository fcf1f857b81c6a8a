// Advances every tween of a scene once per frame, after Update, with the frame's scaled delta (or the
// unscaled delta for tweens that ignore the time scale). A tween made during a frame first moves on
// the next frame, so a 0.5 s tween reaches its end exactly 0.5 s of frames after it was made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;

class TweenManager final : public EngineSystem {
public:
    TweenManager() { mTweens.reserve(512); }
    int Order() const override { return 100; }
    void AfterUpdate(float dt) override;
    void OnObjectDestroyed(GameObject* object) override;

    // The manager of a scene, created on first use.
    static TweenManager& Of(Scene& scene);
    static TweenManager& Current();

    void Add(TweenPtr tween);
    void KillAll();
    // Kills every tween bound to target; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    std::size_t ActiveCount() const;

private:
    std::vector<TweenPtr> mTweens;
};

}  // namespace engine
