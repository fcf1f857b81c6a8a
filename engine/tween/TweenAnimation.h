// An authored tween on an object, played many times by the game: forward, backwards, rewound and
// restarted. Its tween is made when the component awakes, from the value the target has then to the
// authored end value (or from the authored value to the current one when `isFrom`), and it never kills
// itself on completion.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { LocalMove, AnchorPos, Scale, Rotate, SizeDelta, Custom };

    // Authored fields, set by the scene builders before Awake.
    Kind kind = Kind::Scale;
    Vector3 endValue{1, 1, 1};  // Rotate uses x as degrees; AnchorPos and SizeDelta use x, y
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool autoPlay = false;
    bool isFrom = false;
    std::function<void()> onComplete;
    // Kind::Custom: drives progress 0..1 through this setter.
    std::function<void(float)> customSetter;

    void DOPlay();
    void DOPause();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORewind();
    void DORestart();
    void DOComplete();
    // Duration of all loops, delay excluded.
    float Duration() const;
    const TweenPtr& tween() const { return mTween; }

    void Awake() override;
    void OnDestroy() override;
    // Kept, it lets its tween go; taken back, it makes it anew, as it does when it awakes.
    void OnRecycle() override;
    void OnReuse() override;

private:
    void CreateTween();
    TweenPtr mTween;
    // The custom setter as it was when the tween was made; the tween calls it through this component.
    std::function<void(float)> mMadeSetter;
};

}  // namespace engine
