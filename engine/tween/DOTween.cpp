/*
 * Creates tweens and hands them to the current tween manager. The shortcuts wrap one property of a
 * transform in a getter and a setter and pass them to the To overload for the value's type, and
 * the overloads all end in Make. Nothing is read or moved by the call itself: the start value is
 * taken when the tween first runs. The lambdas keep a plain Transform pointer, so the shortcuts
 * also pass its game object as the target, which Advance checks before it uses them.
 */
#include "engine/tween/DOTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

template <class V>
TweenPtr Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration, GameObject* target) {
    TweenManager& manager = TweenManager::Current();
    auto tween = manager.MakeValueTween<V>(std::move(getter), std::move(setter), end, duration);
    // With no target the tween is not tied to any object's life, so whatever the getter and setter
    // capture must outlive the tween or the caller must kill it first.
    if (target) tween->SetTarget(target);
    manager.Add(tween);
    return tween;
}

}  // namespace

namespace DOTween {
TweenPtr To(std::function<float()> g, std::function<void(float)> s, float end, float d, GameObject* target) {
    return Make<float>(std::move(g), std::move(s), end, d, target);
}
TweenPtr To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d, GameObject* target) {
    return Make<Vector2>(std::move(g), std::move(s), end, d, target);
}
TweenPtr To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d, GameObject* target) {
    return Make<Vector3>(std::move(g), std::move(s), end, d, target);
}
TweenPtr To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d, GameObject* target) {
    return Make<Color>(std::move(g), std::move(s), end, d, target);
}
// Asks only the manager that is current at the moment of the call.
int Kill(GameObject* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
}  // namespace DOTween

TweenPtr DOLocalMove(Transform* t, Vector3 end, float d) {
    return DOTween::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, d,
                       t->gameObject());
}
TweenPtr DOLocalMoveX(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->localPosition().x; }, [t](float v) { t->SetLocalPositionX(v); }, end, d,
                       t->gameObject());
}
TweenPtr DOLocalMoveY(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->localPosition().y; }, [t](float v) { t->SetLocalPositionY(v); }, end, d,
                       t->gameObject());
}
TweenPtr DOMove(Transform* t, Vector3 end, float d) {
    return DOTween::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, d, t->gameObject());
}
TweenPtr DOMoveX(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->position().x; }, [t](float v) { t->SetPositionX(v); }, end, d, t->gameObject());
}
TweenPtr DOMoveY(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->position().y; }, [t](float v) { t->SetPositionY(v); }, end, d, t->gameObject());
}
TweenPtr DOAnchorPos(Transform* t, Vector2 end, float d) {
    return DOTween::To([t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, end, d,
                       t->gameObject());
}
TweenPtr DOAnchorPosX(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->anchoredPosition().x; },
                       [t](float v) {
                           // The setter takes both axes, so y is read afresh at each step. If
                           // another tween has brought y from 0 to 30, a step of x to 5 writes {5,
                           // 30}; a y remembered from the start would undo that tween's work.
                           t->SetAnchoredPosition({v, t->anchoredPosition().y});
                       },
                       end, d, t->gameObject());
}
TweenPtr DOAnchorPosY(Transform* t, float end, float d) {
    return DOTween::To([t] { return t->anchoredPosition().y; },
                       [t](float v) {
                           t->SetAnchoredPosition({t->anchoredPosition().x, v});
                       },
                       end, d, t->gameObject());
}
TweenPtr DOScale(Transform* t, Vector3 end, float d) {
    return DOTween::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, d,
                       t->gameObject());
}
// One end value for the three axes, while the start is still read per axis: from {1, 3, 1} to 2,
// an eased progress of 0.5 gives {1.5, 2.5, 1.5}.
TweenPtr DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }
// The angle is blended as a plain number, with no search for the shorter way round: a start of 350
// and an end of 10 pass through 180 at an eased progress of 0.5.
TweenPtr DOLocalRotate(Transform* t, float degrees, float d) {
    return DOTween::To([t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees, d,
                       t->gameObject());
}
TweenPtr DORotate(Transform* t, float degrees, float d) {
    return DOTween::To([t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, degrees, d, t->gameObject());
}
TweenPtr DOSizeDelta(Transform* t, Vector2 end, float d) {
    return DOTween::To([t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, end, d, t->gameObject());
}

}  // namespace engine
