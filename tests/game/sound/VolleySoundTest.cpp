// The sound of a one-shot level's volley of a hundred balls on the real scene (headless, so on the
// silent device, which keeps every voice for its length): it asks for its hits and breaks far more
// often than they can be heard, and no effect ever sounds more than four voices at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/modes/OneShotFixture.h"
#include "game/sound/Speaker.h"

namespace {

TEST(VolleySoundTest, AHundredBallVolleySoundsAtMostFourVoicesOfEachEffect) {
    OneShotFixture f;
    ASSERT_EQ(f.game()->mCurrentBallsNum, 100);
    Speaker* speaker = Speaker::Instance();
    const std::pair<const char*, engine::AudioClip*> effects[] = {{"shoot", speaker->mAudioShoot},
                                                                  {"hit brick", speaker->mAudioHitBrick},
                                                                  {"break brick", speaker->mAudioBreakBrick}};
    std::map<std::string, int> most;
    auto note = [&] {
        for (const auto& [name, clip] : effects) {
            const int voices = speaker->mMusic->OneShotsOf(clip) + speaker->mSound->OneShotsOf(clip);
            most[name] = std::max(most[name], voices);
        }
    };
    f.StepSeconds(1.0f);
    engine::ScriptedInput::Drag({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f}, 80, 160, 4);
    for (int frame = 0; frame < 60 * 60 && !(f.result() && f.result()->mDialogButtonClickReady); ++frame) {
        f.Step(1);
        note();
    }
    ASSERT_TRUE(f.result()) << "the volley ended the level";
    for (const auto& [name, voices] : most) {
        SCOPED_TRACE(name);
        EXPECT_LE(voices, 4);
    }
    EXPECT_EQ(most["shoot"], 1) << "one shot sound a volley";
    EXPECT_EQ(most["hit brick"], 4) << "hits by the hundred are asked for";
    EXPECT_EQ(most["break brick"], 4) << "and breaks by the dozen";
}

}  // namespace
