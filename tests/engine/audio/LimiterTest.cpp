// The output limiter alone: mixes up to the knee pass unchanged, a mix of any loudness comes out
// at most at the ceiling (below full scale), the gain recovers after a loud burst, and its curve rises
// smoothly from the knee towards the ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/Limiter.h"

using engine::Limiter;

namespace {

constexpr int kRate = 44100, kChannels = 2;

// Stereo frames of a sine of the amplitude, for the given seconds.
std::vector<float> Sine(float amplitude, float seconds, float hz = 440) {
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * kRate);
    for (int f = 0; f < frames; ++f) {
        const float s = amplitude * std::sin(2 * 3.14159265f * hz * static_cast<float>(f) / kRate);
        samples.push_back(s);
        samples.push_back(-s);
    }
    return samples;
}

// A burst of `voices` effects at -3 dBFS summed with random signs, as a volley's hits add up.
std::vector<float> Burst(int voices, float seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sign(0, 1);
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * kChannels, 0.f);
    for (float& s : samples) {
        for (int v = 0; v < voices; ++v) s += sign(random) ? 0.707f : -0.707f;
    }
    return samples;
}

float Loudest(const std::vector<float>& samples, std::size_t from = 0) {
    float loudest = 0;
    for (std::size_t i = from; i < samples.size(); ++i) loudest = std::max(loudest, std::fabs(samples[i]));
    return loudest;
}

TEST(LimiterTest, MixesUpToTheKneePassUnchanged) {
    for (const float amplitude : {0.1f, 0.5f, 0.707f, Limiter::kKnee}) {
        SCOPED_TRACE(amplitude);
        Limiter limiter(kChannels, kRate);
        const std::vector<float> in = Sine(amplitude, 0.5f);
        std::vector<float> out = in;
        limiter.Process(out.data(), static_cast<int>(out.size()));
        EXPECT_EQ(out, in);
    }
}

TEST(LimiterTest, AnyMixComesOutAtMostAtTheCeilingAndTheGainRecoversAfterIt) {
    const struct {
        int voices;
        float loudestAtLeast;  // the limiter bends, it does not mute
    } cases[] = {{2, 0.9f}, {4, 0.95f}, {20, 0.97f}, {100, 0.97f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voices);
        Limiter limiter(kChannels, kRate);
        std::vector<float> burst = Burst(c.voices, 0.3f, 26);
        const float before = Loudest(burst);
        ASSERT_GT(before, 1.f) << "the mix would clip";
        limiter.Process(burst.data(), static_cast<int>(burst.size()));
        EXPECT_LE(Loudest(burst), Limiter::kCeiling);
        EXPECT_GT(Loudest(burst), c.loudestAtLeast);
        // Half a second later a quiet sound is heard as it is again.
        const std::vector<float> quiet = Sine(0.5f, 1.0f);
        std::vector<float> after = quiet;
        limiter.Process(after.data(), static_cast<int>(after.size()));
        const std::size_t halfSecond = static_cast<std::size_t>(kRate / 2) * kChannels;
        EXPECT_EQ(std::vector<float>(after.begin() + static_cast<std::ptrdiff_t>(halfSecond), after.end()),
                  std::vector<float>(quiet.begin() + static_cast<std::ptrdiff_t>(halfSecond), quiet.end()));
    }
}

TEST(LimiterTest, TheCurveRisesFromTheKneeTowardsTheCeilingAndNeverPassesIt) {
    EXPECT_EQ(Limiter::Shape(0.3f), 0.3f);
    EXPECT_EQ(Limiter::Shape(Limiter::kKnee), Limiter::kKnee);
    float last = Limiter::Shape(Limiter::kKnee);
    for (float level = Limiter::kKnee + 0.001f; level < 50; level *= 1.01f) {
        const float shaped = Limiter::Shape(level);
        EXPECT_GE(shaped, last) << level;
        EXPECT_LE(shaped, level) << level;
        EXPECT_LE(shaped, Limiter::kCeiling) << level;
        last = shaped;
    }
    EXPECT_LE(Limiter::Shape(1e30f), Limiter::kCeiling);
    EXPECT_NEAR(Limiter::Shape(Limiter::kKnee + 0.01f), Limiter::kKnee + 0.01f, 0.001f) << "a soft knee";
}

}  // namespace
