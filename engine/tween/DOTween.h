// Making tweens: the generic `DOTween::To` through a getter and a setter, and shortcuts for the usual
// targets of a transform (local position and its axes, world x and y, anchored position, scale,
// rotation, rect size). Every tween is registered with the current scene's tween manager, bound to
// its object, and starts on the next frame.
#pragma once

#include <functional>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class GameObject;

namespace DOTween {
TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
            GameObject* target = nullptr);
TweenPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
            GameObject* target = nullptr);
TweenPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
            GameObject* target = nullptr);
TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
            GameObject* target = nullptr);
// Kills every tween bound to the object; returns how many.
int Kill(GameObject* target, bool complete = false);
}  // namespace DOTween

TweenPtr DOLocalMove(Transform* t, Vector3 end, float duration);
TweenPtr DOLocalMoveX(Transform* t, float end, float duration);
TweenPtr DOLocalMoveY(Transform* t, float end, float duration);
TweenPtr DOMove(Transform* t, Vector3 end, float duration);
TweenPtr DOMoveX(Transform* t, float end, float duration);
TweenPtr DOMoveY(Transform* t, float end, float duration);
TweenPtr DOAnchorPos(Transform* t, Vector2 end, float duration);
TweenPtr DOAnchorPosX(Transform* t, float end, float duration);
TweenPtr DOAnchorPosY(Transform* t, float end, float duration);
TweenPtr DOScale(Transform* t, Vector3 end, float duration);
TweenPtr DOScale(Transform* t, float end, float duration);
TweenPtr DOLocalRotate(Transform* t, float degrees, float duration);
TweenPtr DORotate(Transform* t, float degrees, float duration);
TweenPtr DOSizeDelta(Transform* t, Vector2 end, float duration);

}  // namespace engine
