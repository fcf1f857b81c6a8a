/*
 * Moves a position along a timeline that spans all loops and turns it into a value. Advance uses
 * up the delay, has the start value captured once, shifts mElapsed and calls Evaluate, which hands
 * the eased progress to the subclass's Apply; arriving at the end goes through Complete instead.
 * mPlaying can be switched on and off freely, while mKilled ends the tween for good until ResetTo
 * makes it new again.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

Tween::Tween(float duration) : mDuration(duration > 0 ? duration : 0) {}

// mCallbackSets keeps its count across reuse, since Complete only compares two readings of it.
void Tween::ResetTo(float duration) {
    mDuration = duration > 0 ? duration : 0;
    mDelay = 0;
    mDelayLeft = 0;
    mElapsed = 0;
    mLoops = 1;
    mEase = Ease::OutQuad;
    mOvershoot = kDefaultOvershoot;
    mOnComplete = nullptr;
    mTarget = nullptr;
    mTargetAlive = {};
    mHasTarget = false;
    mAutoKill = true;
    mIgnoreTimeScale = false;
    mPlaying = true;
    mBackwards = false;
    mStarted = false;
    mCompleted = false;
    mKilled = false;
    createdFrame = 0;
}

void Tween::Park() {
    mKilled = true;
    mOnComplete = nullptr;
    mTarget = nullptr;
    mTargetAlive = {};
    mHasTarget = false;
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
    mEase = ease;
    mOvershoot = overshoot;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    mDelay = seconds > 0 ? seconds : 0;
    // Once the tween has started, a new delay takes effect at the next Rewind.
    if (!mStarted) mDelayLeft = mDelay;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops) {
    mLoops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(TweenCallback callback) {
    mOnComplete = std::move(callback);
    ++mCallbackSets;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    mAutoKill = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    mIgnoreTimeScale = ignoreTimeScale;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(GameObject* target) {
    mTarget = target;
    // The watch tells whether the object still lives, which the pointer cannot; mHasTarget tells a
    // lost target from none at all.
    mTargetAlive = target ? target->Token().Watch() : LifeWatch{};
    mHasTarget = target != nullptr;
    return shared_from_this();
}

TweenPtr Tween::Pause() {
    mPlaying = false;
    return shared_from_this();
}

TweenPtr Tween::Play() {
    if (!mKilled && !(mCompleted && !mBackwards)) mPlaying = true;
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return mDuration;
    if (mLoops < 0) return std::numeric_limits<float>::infinity();
    return mDuration * static_cast<float>(mLoops);
}

void Tween::Evaluate() {
    const double full = Duration();
    // The end is tested first, so a tween of zero duration yields its end value. Endless loops
    // make the duration infinite and never get in here.
    if (mElapsed >= full) {
        Apply(1, false, true);
        return;
    }
    if (mElapsed <= 0) {
        Apply(0, true, false);
        return;
    }
    // Position within the current loop: 5 s into loops of 2 s leaves 1 s, so 0.5. The guard avoids
    // dividing by zero in an endless tween of zero duration.
    const double local = mDuration > 0 ? std::fmod(mElapsed, static_cast<double>(mDuration)) / mDuration : 1.0;
    Apply(EaseEvaluate(mEase, static_cast<float>(local), mOvershoot), false, false);
}

void Tween::Advance(float dt) {
    if (mKilled || !mPlaying) return;
    if (TargetGone()) {
        mKilled = true;
        return;
    }
    if (!mBackwards && mDelayLeft > 0) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0) return;
        // Time beyond the delay counts as movement: with 0.1 s left, a frame of 0.25 s moves the
        // tween by 0.15 s.
        dt = -mDelayLeft;
        mDelayLeft = 0;
    }
    EnsureStarted();
    if (mBackwards) {
        mElapsed -= dt;
        if (mElapsed <= 0) {
            mElapsed = 0;
            Evaluate();
            mPlaying = false;
            return;
        }
        Evaluate();
        return;
    }
    mElapsed += dt;
    if (mLoops >= 0 && mElapsed >= Duration()) {
        Complete();
        return;
    }
    Evaluate();
}

void Tween::Kill(bool complete) {
    if (mKilled) return;
    // Has to come before the flag, as Complete ignores a killed tween. An endless tween cannot
    // complete and is killed where it stands.
    if (complete) Complete();
    mKilled = true;
}

void Tween::PlayForward() {
    if (mKilled) return;
    mBackwards = false;
    if (mCompleted) return;
    mPlaying = true;
}

void Tween::PlayBackwards() {
    if (mKilled) return;
    mBackwards = true;
    if (mElapsed <= 0) {
        mPlaying = false;
        return;
    }
    mCompleted = false;
    mPlaying = true;
}

void Tween::Rewind() {
    if (mKilled) return;
    mElapsed = 0;
    mDelayLeft = mDelay;
    mBackwards = false;
    mCompleted = false;
    mPlaying = false;
    // Before the first run no start value has been captured, so there is nothing to write back.
    if (mStarted) Evaluate();
}

void Tween::Restart() {
    if (mKilled) return;
    Rewind();
    mPlaying = true;
}

void Tween::EnsureStarted() {
    if (mStarted) return;
    CaptureStart();
    mStarted = true;
}

void Tween::Complete() {
    if (mKilled || mLoops < 0) return;
    EnsureStarted();
    mElapsed = Duration();
    mBackwards = false;
    Evaluate();
    mPlaying = false;
    // Completing again without a rewind or backward play in between does not call the callback
    // again.
    const bool wasCompleted = mCompleted;
    mCompleted = true;
    // Set before the callback runs, so a Restart from inside it has no effect on an auto-kill
    // tween.
    if (mAutoKill) mKilled = true;
    if (!wasCompleted && mOnComplete) {
        // The callback may kill, restart or give this tween another callback: it runs from here, the
        // tween held alive, and goes back unless another one was set meanwhile.
        const TweenPtr self = weak_from_this().lock();
        const unsigned sets = mCallbackSets;
        TweenCallback callback = std::move(mOnComplete);
        callback();
        if (mCallbackSets == sets) mOnComplete = std::move(callback);
    }
}

}  // namespace engine
