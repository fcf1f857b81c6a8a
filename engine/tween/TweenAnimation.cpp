/*
 * Plays one tween described by the component's own settings. Awake and OnReuse build it through
 * CreateTween, which picks the property by kind, applies the common settings and registers the
 * tween with the scene's manager. The tween is kept in mTween and survives its completion, so the
 * DO methods can replay it; they do nothing while there is none. OnDestroy kills it, and OnRecycle
 * also lets go of it.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Fixes both ends now, not when the delay is over. With a current value of 10 and an authored 3,
// isFrom runs from 3 to 10, otherwise from 10 to 3. Nothing is written yet, so the object stays at
// 10 during the delay either way.
template <class V>
std::shared_ptr<ValueTween<V>> MakeValueTween(TweenManager& manager, std::function<V()> get, std::function<void(V)> set,
                                              V authored, bool isFrom, float duration) {
    // Must be read before get is moved into the tween.
    const V current = get();
    auto tween = manager.MakeValueTween<V>(std::move(get), std::move(set), isFrom ? current : authored, duration);
    tween->SetStartValue(isFrom ? authored : current);
    return tween;
}

}  // namespace

void TweenAnimation::CreateTween() {
    Transform* t = transform();
    TweenManager& manager = TweenManager::Of(*scene());
    TweenPtr tween;
    switch (kind) {
        case Kind::LocalMove:
            tween = MakeValueTween<Vector3>(
                manager, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue,
                isFrom, duration);
            break;
        case Kind::AnchorPos:
            tween = MakeValueTween<Vector2>(
                manager, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
                endValue.xy(), isFrom, duration);
            break;
        case Kind::Scale:
            tween = MakeValueTween<Vector3>(
                manager, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, isFrom,
                duration);
            break;
        case Kind::Rotate:
            // Only x of endValue is used, as the angle.
            tween = MakeValueTween<float>(
                manager, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, endValue.x,
                isFrom, duration);
            break;
        case Kind::SizeDelta:
            tween = MakeValueTween<Vector2>(
                manager, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, endValue.xy(), isFrom,
                duration);
            break;
        case Kind::Custom: {
            // Progress 0 to 1 handed to the setter; the start is fixed, so nothing is read back.
            // The tween dies with this component, so it may call the setter through it.
            mMadeSetter = customSetter;
            // The setter was copied above, so a customSetter assigned later counts from the next
            // CreateTween. With an empty one the tween still runs and completes.
            auto custom = manager.MakeValueTween<float>([] { return 0.f; },
                                                        [this](float v) {
                                                            if (mMadeSetter) mMadeSetter(v);
                                                        },
                                                        1.f, duration);
            custom->SetStartValue(0.f);
            tween = custom;
            break;
        }
    }
    tween->SetEase(ease)->SetDelay(delay)->SetLoops(loops)->SetAutoKill(false)->SetTarget(gameObject());
    // Looks up onComplete when the tween completes, so a handler assigned after creation is called
    // too.
    tween->OnComplete([this] {
        if (onComplete) onComplete();
    });
    // A paused tween does not use up its delay either; the delay starts to run with the first
    // play.
    if (!autoPlay) tween->Pause();
    manager.Add(tween);
    mTween = tween;
}

void TweenAnimation::Awake() { CreateTween(); }

// Killed without completing: the value stays where it is and onComplete is not called.
void TweenAnimation::OnDestroy() {
    if (mTween) mTween->Kill();
}

void TweenAnimation::OnRecycle() {
    OnDestroy();
    mTween.reset();  // so the tween manager can hand it out again
}

void TweenAnimation::OnReuse() { CreateTween(); }

void TweenAnimation::DOPlay() {
    if (mTween) mTween->Play();
}
void TweenAnimation::DOPause() {
    if (mTween) mTween->Pause();
}
void TweenAnimation::DOPlayForward() {
    if (mTween) mTween->PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    if (mTween) mTween->PlayBackwards();
}
void TweenAnimation::DORewind() {
    if (mTween) mTween->Rewind();
}
void TweenAnimation::DORestart() {
    if (mTween) mTween->Restart();
}
void TweenAnimation::DOComplete() {
    if (mTween) mTween->Complete();
}
// The delay is not included: 2 s with 3 loops gives 6, whatever the delay.
float TweenAnimation::Duration() const {
    return mTween ? mTween->Duration(true) : duration * static_cast<float>(loops < 0 ? 1 : loops);
}

}  // namespace engine
