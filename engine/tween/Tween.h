// One tween: drives a value from where it stands when the tween starts (after its delay) to an end
// value over a duration with an easing, optionally looping. It lands exactly on its end value and
// calls its completion callback once per completion. A tween is bound to a target object and dies
// with it. Auto-kill tweens are discarded when they complete; the others (tween animations) can be
// played forward and backwards, rewound and restarted any number of times.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/LifeToken.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"

namespace engine {

class GameObject;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Configuration; each returns the tween so calls chain.
    TweenPtr SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetLoops(int loops);  // -1: forever (never completes); loops restart from the start value
    TweenPtr OnComplete(TweenCallback callback);
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr SetUpdate(bool ignoreTimeScale);
    TweenPtr SetTarget(GameObject* target);
    TweenPtr Pause();
    TweenPtr Play();

    // Control.
    void Kill(bool complete = false);
    void PlayForward();
    void PlayBackwards();
    void Rewind();    // back to the start value, paused
    void Restart();   // rewind and play
    void Complete();  // jump to the end (callbacks run)

    bool IsActive() const { return !mKilled; }
    bool IsPlaying() const { return !mKilled && mPlaying; }
    bool IsComplete() const { return mCompleted; }
    bool IsBackwards() const { return mBackwards; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return static_cast<float>(mElapsed); }
    float Delay() const { return mDelay; }
    int Loops() const { return mLoops; }
    Ease GetEase() const { return mEase; }
    // A tween plays out the frame in which its target is marked and dies when the target is freed.
    GameObject* Target() const { return mTargetAlive.Alive() ? mTarget : nullptr; }
    bool TargetGone() const { return mHasTarget && !Target(); }
    bool ignoresTimeScale() const { return mIgnoreTimeScale; }

    // Advanced by the tween manager once per frame.
    void Advance(float dt);
    std::int64_t createdFrame = 0;

    // A dead tween kept for reuse lets go of its callbacks and target.
    virtual void Park();

protected:
    explicit Tween(float duration);
    // Back to the state of a tween just made with this duration.
    void ResetTo(float duration);
    virtual void CaptureStart() = 0;
    virtual void Apply(float easedProgress, bool atStart, bool atEnd) = 0;

private:
    void Evaluate();
    void EnsureStarted();  // takes the start value the first time the tween runs

    float mDuration;
    float mDelay = 0;
    float mDelayLeft = 0;
    double mElapsed = 0;  // position on the full timeline (all loops), 0 .. Duration()
    int mLoops = 1;
    Ease mEase = Ease::OutQuad;
    float mOvershoot = kDefaultOvershoot;
    TweenCallback mOnComplete;
    unsigned mCallbackSets = 0;  // how many times a callback was set, to tell one set during a callback
    GameObject* mTarget = nullptr;
    LifeWatch mTargetAlive;
    bool mHasTarget = false;
    bool mAutoKill = true;
    bool mIgnoreTimeScale = false;
    bool mPlaying = true;
    bool mBackwards = false;
    bool mStarted = false;  // start value captured
    bool mCompleted = false;
    bool mKilled = false;
};

// A tween of any value type with +, - and * float, through a getter and a setter.
template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V end, float duration)
        : Tween(duration), mGetter(std::move(getter)), mSetter(std::move(setter)), mEnd(end) {}
    // Makes a parked tween as good as one just made with these arguments.
    void Reset(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
        ResetTo(duration);
        mGetter = std::move(getter);
        mSetter = std::move(setter);
        mStart = V{};
        mEnd = end;
        mStartFixed = false;
    }
    void Park() override {
        Tween::Park();
        mGetter = nullptr;
        mSetter = nullptr;
    }
    const V& StartValue() const { return mStart; }
    const V& EndValue() const { return mEnd; }
    void ChangeEndValue(V end) { mEnd = end; }
    void SetStartValue(V start) {
        mStart = start;
        mStartFixed = true;
    }

protected:
    void CaptureStart() override {
        if (!mStartFixed) mStart = mGetter();
    }
    void Apply(float p, bool atStart, bool atEnd) override {
        if (atEnd) {
            mSetter(mEnd);
        } else if (atStart) {
            mSetter(mStart);
        } else {
            mSetter(mStart + (mEnd - mStart) * p);
        }
    }

private:
    std::function<V()> mGetter;
    std::function<void(V)> mSetter;
    V mStart{};
    V mEnd;
    bool mStartFixed = false;
};

}  // namespace engine
