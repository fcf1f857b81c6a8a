/*
 * Passes a component's questions to its object and its requests to the scene. These calls need
 * mGameObject, which is set after construction, so a component's constructor cannot use them.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Component::transform() const { return mGameObject->transform(); }
Scene* Component::scene() const { return mGameObject->scene(); }
const std::string& Component::name() const { return mGameObject->name(); }

bool Component::isActiveAndEnabled() const { return mEnabled && mGameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    // The flag is already stored, so a change made before Awake or on an inactive object is kept,
    // but no hook is delivered.
    if (!mAwoken || !mGameObject->activeInHierarchy() || mDestroyed) return;
    if (value && !mEnabledCalled) {
        scene()->DeliverEnable(this);
    } else if (!value) {
        scene()->DeliverDisable(this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!mGameObject->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + mGameObject->name() +
                          "' is inactive!");
        return {};
    }
    return scene()->Routines().Start(std::move(routine), mGameObject, this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    RoutineHandle copy = handle;
    copy.Stop();
}

void Component::StopAllCoroutines() { scene()->Routines().StopAllStartedBy(this); }

namespace {
// Both parameters are taken by value so that the coroutine owns them across the wait.
Routine InvokeLater(std::function<void()> fn, float delay) {
    co_await WaitForSeconds(delay);
    fn();
}
}  // namespace

// Being a coroutine, the call is dropped with a warning if the object is inactive, and
// StopAllCoroutines cancels it too.
void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    StartCoroutine(InvokeLater(std::move(fn), delaySeconds));
}

}  // namespace engine
