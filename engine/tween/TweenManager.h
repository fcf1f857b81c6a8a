// Advances every tween of a scene once per frame, after Update, with the frame's scaled delta (or the
// unscaled delta for tweens that ignore the time scale). A tween made during a frame first moves on
// the next frame, so a 0.5 s tween reaches its end exactly 0.5 s of frames after it was made. Dead
// tweens nobody else holds are parked and handed out again as new ones, so making tweens in steady
// play does not allocate.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;

class TweenManager final : public EngineSystem {
public:
    static constexpr std::size_t kMaxParked = 512;

    TweenManager() {
        mTweens.reserve(512);
        mParked.reserve(kMaxParked);
    }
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
    std::size_t ParkedCount() const { return mParked.size(); }

    // A new value tween, not yet added: a parked one of the same type reset, or a fresh one.
    template <class V>
    std::shared_ptr<ValueTween<V>> MakeValueTween(std::function<V()> getter, std::function<void(V)> setter, V end,
                                                  float duration);

private:
    void Park(TweenPtr tween);

    std::vector<TweenPtr> mTweens;
    std::vector<TweenPtr> mParked;
};

template <class V>
std::shared_ptr<ValueTween<V>> TweenManager::MakeValueTween(std::function<V()> getter, std::function<void(V)> setter,
                                                            V end, float duration) {
    for (auto it = mParked.rbegin(); it != mParked.rend(); ++it) {
        const Tween& parked = **it;
        if (typeid(parked) != typeid(ValueTween<V>)) continue;
        auto tween = std::static_pointer_cast<ValueTween<V>>(std::move(*it));
        mParked.erase(std::next(it).base());
        tween->Reset(std::move(getter), std::move(setter), end, duration);
        return tween;
    }
    return std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
