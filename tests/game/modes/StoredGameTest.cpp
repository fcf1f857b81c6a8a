// The endless game started from stored numbers no game can reach: a ball count of none or fewer, a
// checkpoint of a billion. The game starts within its limits and plays on.
#include <gtest/gtest.h>

#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/data/StoredLimits.h"
#include "game/modes/EndlessFixture.h"

using engine::PlayerPrefs;

namespace {

TEST(StoredGameTest, ASavedGameWithoutBallsResumesWithOneAndItsVolleyEnds) {
    for (const int stored : {0, -5}) {
        SCOPED_TRACE(stored);
        EndlessFixture f;
        const DataUser::Floors floors = {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
        PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, stored, floors}));
        PlayerPrefs::SetString("BoardValues", "[[50,0,0,0,0,0,0],[0,0,0,0,0,0,0]]");
        PlayerPrefs::Save();
        f.Restart();
        f.StepSeconds(1.5f);
        EXPECT_EQ(f.game()->mCurrentBallsNum, 1);
        const int floor = f.board()->mCurrentFloorIndex;
        f.Drag(90);
        EXPECT_FALSE(f.player()->mBalls.empty() && f.player()->mShootedBalls.empty()) << "the drag fired a ball";
        ASSERT_TRUE(f.WaitForIdle(30));
        EXPECT_EQ(f.board()->mCurrentFloorIndex, floor + 1) << "the volley ended and the board came down";
    }
}

TEST(StoredGameTest, ACheckpointOfABillionStartsAtTheHighestFloorAGameCanReach) {
    EndlessFixture f;
    f.game()->GameBackHome(false);  // leave the first game without saving it
    PlayerPrefs::SetString("CheckPoint", "1000000000");
    PlayerPrefs::Save();
    f.Restart();
    EXPECT_EQ(f.board()->mCurrentFloorIndex, StoredLimits::kMaxFloor - 1);
    EXPECT_EQ(f.game()->mCurrentBallsNum, StoredLimits::kMaxFloor);
    EXPECT_EQ(PlayerPrefs::GetString("CheckPoint"), "1") << "the checkpoint is used up as usual";
}

}  // namespace
