#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int channels, int frequency)
    : mChannels(std::max(1, channels)),
      mRelease(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, frequency))))) {}

float Limiter::Shape(float level) {
    if (level <= kKnee) return level;
    constexpr float range = kCeiling - kKnee;
    return kKnee + range * std::tanh((level - kKnee) / range);
}

void Limiter::Process(float* samples, int count) {
    const int frames = count / mChannels;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<std::ptrdiff_t>(f) * mChannels;
        float level = 0;
        for (int c = 0; c < mChannels; ++c) level = std::max(level, std::fabs(frame[c]));
        // Every sample is at most the followed peak, so it comes out at most at Shape(peak).
        mPeak = std::max(level, mPeak * mRelease);
        if (mPeak <= kKnee) continue;
        const float gain = Shape(mPeak) / mPeak;
        // The clamp only catches the rounding of the product.
        for (int c = 0; c < mChannels; ++c) frame[c] = std::clamp(frame[c] * gain, -kCeiling, kCeiling);
    }
}

}  // namespace engine
