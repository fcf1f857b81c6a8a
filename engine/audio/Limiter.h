// Keeps the mixed output below full scale: a peak follower (instant attack, 0.1 s release) over the
// frames of all channels together, and a soft-knee gain that leaves levels up to the knee untouched
// and bends louder ones towards the ceiling, which they never pass. Many effects at once then sound
// louder, not clipped. Runs on the audio thread, in place, without allocating.
#pragma once

namespace engine {

class Limiter {
public:
    static constexpr float kKnee = 0.8f;      // a single effect (peaking at -3 dBFS) passes as it is
    static constexpr float kCeiling = 0.98f;  // never passed; below full scale of 16-bit output too
    static constexpr float kReleaseSeconds = 0.1f;

    Limiter(int channels, int frequency);

    // count samples: interleaved frames of `channels` floats, full scale at 1.
    void Process(float* samples, int count);
    // The level a peak of the given level comes out at (levels at or below the knee are kept).
    static float Shape(float level);

private:
    int mChannels;
    float mRelease;  // per frame: how much of the followed peak remains
    float mPeak = 0;
};

}  // namespace engine
