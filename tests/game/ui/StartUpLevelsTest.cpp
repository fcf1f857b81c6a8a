// The start-up reads the one-shot level text at its 15 and 20 steps and opens the level table of the
// daily levels at its 30 step, each in a frame of its own, on the real scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/DataLevelManager.h"
#include "game/modes/EndlessFixture.h"

namespace {

TEST(StartUpLevelsTest, TheLevelTextAndTableLoadInTheirOwnSteps) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    UIControl* control = f.control;
    auto stepTo = [&](int progress) {
        f.StepUntil([&] { return control->mLoadingProgress >= progress; }, 20);
        return control->mLoadingProgress;
    };
    ASSERT_EQ(stepTo(15), 15);
    EXPECT_EQ(control->mOneShotLevelTypes.size(), 100u);
    EXPECT_TRUE(control->mOneShotLevelValues.empty()) << "the values come in the next step";
    ASSERT_EQ(stepTo(20), 20);
    EXPECT_EQ(control->mOneShotLevelValues.size(), 100u);
    EXPECT_EQ(control->mOneShotLevelConfigs.size(), 100u);
    EXPECT_FALSE(control->dbLevelManager->IsOpen()) << "the table opens in the next step";
    ASSERT_EQ(stepTo(30), 30);
    EXPECT_TRUE(control->dbLevelManager->IsOpen());
    EXPECT_TRUE(std::filesystem::exists(f.store.folder() / "levels.db"));
    EXPECT_EQ(DataLevelManager::Instance()->GetAllLevelData().size(), 360u);
}

}  // namespace
