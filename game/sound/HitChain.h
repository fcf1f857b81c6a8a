// The pitch of a brick hit in a chain of quick hits: each hit that comes within a short window of the
// one before sounds one step higher, up to the top step, where the chain stays; a pause longer than
// the window, or the end of a volley (Reset), starts it again at the bottom. Times are game seconds.
#pragma once

class HitChain {
public:
    static constexpr int kSteps = 8;  // hit_brick.wav and hit_brick_1.wav ... hit_brick_7.wav
    static constexpr double kWindowSeconds = 0.25;

    // A hit at `now`: the step it sounds at, 0 (the plain hit) to kSteps - 1.
    int Hit(double now);
    void Reset() { mStep = -1; }
    int step() const { return mStep; }  // of the last hit; -1 before the first

private:
    int mStep = -1;
    double mLastHit = 0;
};
