// The effect table placed in a scene: its sixteen names, and playing by name without extension.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/sound/SoundManager.h"

namespace {

// Builds a scene with just the sound manager, steps it one frame and checks its table, then plays
// two names. The log tells the outcomes apart: nothing for an unknown name, the file's path for a
// known one.
TEST(SoundManagerTest, MapsItsSixteenFilesByNameAndPlaysOnlyKnownNames) {
    engine::Scene scene;
    scene.BeginBuild();
    auto* manager = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    scene.EndBuild();
    scene.Step(1, 1.0f / 60);
    ASSERT_EQ(manager->audioFileList.size(), 16u);
    EXPECT_EQ(manager->cachedAudiosEditor.size(), 16u);
    EXPECT_EQ(manager->cachedAudiosEditor["se_btnclick"], "Sound/se_btnclick.wav");
    EXPECT_EQ(manager->cachedAudiosEditor["match"], "Sound/match.mp3");
    EXPECT_EQ(manager->sourceList.size(), 1u);

    // Opened only now, so that lines logged during the build and the first step do not count.
    engine::LogCapture log;
    manager->PlaySound("no_such_sound");
    EXPECT_TRUE(log.Lines().empty()) << "an unknown name is not even looked up";
    manager->PlaySound("se_usehint");
    EXPECT_TRUE(log.Contains("Sound/se_usehint.wav")) << "a known name is loaded from its path (not shipped: logged)";
}

}  // namespace
