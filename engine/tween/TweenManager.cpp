/*
 * Runs a scene's tweens from one list. Add appends and stamps the frame, AfterUpdate advances the
 * active ones and then drops the dead, and Kill only marks tweens dead, leaving their entries for
 * the next AfterUpdate to remove.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Of(Scene& scene) { return scene.GetOrAddSystem<TweenManager>(); }

TweenManager& TweenManager::Current() {
    Scene* scene = Scene::Current();
    assert(scene && "tweens need a scene");
    return Of(*scene);
}

void TweenManager::Add(TweenPtr tween) {
    tween->createdFrame = Time::frameCount;
    mTweens.push_back(std::move(tween));
}

void TweenManager::AfterUpdate(float dt) {
    // The count is taken first, so tweens added by callbacks are not visited in this pass; the
    // compaction below runs to the full size and so keeps them.
    const std::size_t n = mTweens.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = mTweens[i].get();  // callbacks may add tweens: index, not iterator
        if (!t->IsActive()) {
            anyDead = true;
            continue;
        }
        if (t->createdFrame >= Time::frameCount) continue;
        t->Advance(t->ignoresTimeScale() ? Time::unscaledDeltaTime : dt);
        if (!t->IsActive()) anyDead = true;
    }
    if (!anyDead) return;
    // Dead tweens leave the list in order; those only the list holds are kept for reuse.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mTweens.size(); ++i) {
        if (mTweens[i]->IsActive()) {
            // With A, dead B and C, C moves into slot 1 and the list shrinks to 2; the test avoids
            // moving a tween onto itself.
            if (kept != i) mTweens[kept] = std::move(mTweens[i]);
            ++kept;
        } else {
            Park(std::move(mTweens[i]));
        }
    }
    mTweens.resize(kept);
}

void TweenManager::Park(TweenPtr tween) {
    // A count of 1 means this parameter is the last owner; a tween that is shared, or comes when
    // the store is full, is just released here.
    if (tween.use_count() != 1 || mParked.size() >= kMaxParked) return;
    tween->Park();
    mParked.push_back(std::move(tween));
}

void TweenManager::OnObjectDestroyed(GameObject* object) { Kill(object); }

void TweenManager::KillAll() {
    for (auto& t : mTweens) t->Kill();
    mTweens.clear();
}

int TweenManager::Kill(const GameObject* target, bool complete) {
    int count = 0;
    for (auto& t : mTweens) {
        if (t->IsActive() && t->Target() == target) {
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(mTweens.begin(), mTweens.end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

}  // namespace engine
