// Stored texts the game must not trust: wrong types, numbers no game can reach, wrong shapes. Every
// record keeps what reads well, fits the rest within its limits, and keeps the unreadable text in a
// file beside the store before anything is written over it.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataTheme.h"
#include "game/data/DataUser.h"
#include "game/data/StoredLimits.h"
#include "support/TempFolder.h"
#include "support/TempStore.h"

using engine::PlayerPrefs;

namespace {

// Feeds raw stored texts to the game's data records and checks what comes out. Each test writes a
// text under a record's key through PlayerPrefs, lets DataUser, DataStatistics or DataTheme read
// it, and compares the result with the limits in StoredLimits. Order matters: the text has to be
// in the store before the record first loads, so tests that need a fresh load build a new Scene
// after writing. The store is declared before the scene, so the scene is destroyed first and the
// store outlives it.
struct StoredValuesTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();

    // The files beside the store that hold a text the game could not use as it was.
    std::vector<std::string> KeptTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(store.folder())) {
            const std::string name = entry.path().filename().string();
            // The mark may stand anywhere in the name, so the store's own files are passed over.
            // The bytes are read whole, which lets a test compare them exactly with the text it
            // stored.
            if (name.find(".unreadable-") != std::string::npos) texts.push_back(testsupport::ReadBytes(entry.path()));
        }
        return texts;
    }
};

TEST_F(StoredValuesTest, UserRecordsKeepWhatReadsWellAndFitTheRest) {
    using L = StoredLimits;
    // The numbers are what the record must hold after loading, not what the text says; floors
    // counts the rows of boardList.
    struct Case {
        const char* text;
        int coins, bestScore, ballNum;
        std::size_t floors;
        bool kept;  // the text went to a file beside the store
    };
    // A member that is absent or unusable falls back to 30 coins, best score 0, 1 ball and no
    // floors. A readable number out of range goes to the nearest limit instead: ballNum 50000
    // becomes kMaxBalls and -5 becomes 1. The coins 99999999999 do not fit an int, so they count
    // as unreadable and give 30, not kMaxCoins. One bad cell, as in [[1,"x"]], drops the whole
    // board list.
    const Case cases[] = {
        // wrong types: only the bad member falls back
        {R"({"coins":"400","bestScore":55,"ballNum":3,"boardList":[[1,0,0,0,0,0,0]]})", 30, 55, 3, 1, true},
        {R"({"coins":400,"bestScore":true,"ballNum":3,"boardList":[[1,0,0,0,0,0,0]]})", 400, 0, 3, 1, true},
        {R"({"coins":400,"bestScore":5,"ballNum":[3],"boardList":[[1,0,0,0,0,0,0]]})", 400, 5, 1, 1, true},
        {R"({"coins":400,"bestScore":5,"ballNum":3,"boardList":"[[1]]"})", 400, 5, 3, 0, true},
        {R"({"coins":400,"bestScore":5,"ballNum":3,"boardList":[[1,"x"]]})", 400, 5, 3, 0, true},
        {R"({"coins":1.5,"bestScore":5})", 30, 5, 1, 0, true},
        // numbers no game can reach
        {R"({"coins":2147483647,"bestScore":2147483647,"ballNum":2147483647})", L::kMaxCoins, L::kMaxFloor,
         L::kMaxBalls, 0, true},
        {R"({"coins":-2147483647,"bestScore":-1,"ballNum":0})", -L::kMaxCoins, 0, 1, 0, true},
        {R"({"ballNum":-5})", 30, 0, 1, 0, true},
        {R"({"ballNum":50000})", 30, 0, L::kMaxBalls, 0, true},
        {R"({"coins":99999999999})", 30, 0, 1, 0, true},
        // wrong shapes
        {R"([30,0,1,[]])", 30, 0, 1, 0, true},
        {R"("coins")", 30, 0, 1, 0, true},
        {R"({"coins":40)", 30, 0, 1, 0, true},
        // well-formed texts pass as they are
        {R"({"coins":400,"bestScore":5,"ballNum":3,"boardList":[[1,0,0,0,0,0,0],[0,1,0,0,0,0,0]]})", 400, 5, 3, 2,
         false},
        {R"({"coins":0,"bestScore":0,"ballNum":1,"boardList":[]})", 0, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The old scene goes before the store is reopened, and the new one comes only after the
        // text is written; otherwise a case could see the record loaded for the case before it.
        scene.reset();
        store.Reopen();
        // Files kept for earlier cases would add to this case's count, which must be exactly one
        // or none.
        for (const auto& entry : std::filesystem::directory_iterator(store.folder())) {
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
                std::filesystem::remove(entry.path());
            }
        }
        PlayerPrefs::SetString("DataUserSave", c.text);
        scene = std::make_unique<engine::Scene>();
        const DataUserSave& user = DataUser::Instance()->GetDataUser();
        EXPECT_EQ(user.coins, c.coins);
        EXPECT_EQ(user.bestScore, c.bestScore);
        EXPECT_EQ(user.ballNum, c.ballNum);
        EXPECT_EQ(user.boardList.size(), c.floors);
        const auto kept = KeptTexts();
        if (c.kept) {
            // An assertion that stops the test, since kept[0] does not exist when nothing was
            // kept.
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(kept[0], c.text);
        } else {
            EXPECT_TRUE(kept.empty());
        }
    }
}

TEST_F(StoredValuesTest, CheckpointsAndBoardValuesAreFittedToWhatAGameCanReach) {
    using L = StoredLimits;
    // Both 1000000000 and 100000 end at kMaxFloor, and -5 at 0. A quoted "7" is a string and [7] a
    // list, so neither is read as 7.
    const struct {
        const char* text;
        int checkPoint;
    } checkPoints[] = {
        {"1000000000", L::kMaxFloor}, {"100000", L::kMaxFloor}, {"-5", 0}, {"7", 7}, {"\"7\"", 0}, {"[7]", 0},
    };
    // No new scene is made between cases: the checkpoint has to follow the stored text on the next
    // call.
    for (const auto& c : checkPoints) {
        PlayerPrefs::SetString("CheckPoint", c.text);
        EXPECT_EQ(DataUser::Instance()->GetCheckPoint(), c.checkPoint) << c.text;
    }

    PlayerPrefs::SetString("DataUserSave", R"({"boardList":[[1,1,0,0,0,0,0]]})");
    PlayerPrefs::SetString("BoardValues", R"([[2147483647,-4,0,0,0,0,0]])");
    scene = std::make_unique<engine::Scene>();
    const DataUser::Floors values = DataUser::Instance()->GetBoardValueList();
    ASSERT_EQ(values.size(), 1u);
    // 2147483647 comes down to kMaxBrickValue and, in the next cell, -4 comes up to 0; the floor
    // itself stays.
    EXPECT_EQ(values[0][0], L::kMaxBrickValue);
    EXPECT_EQ(values[0][1], 0);
}

TEST_F(StoredValuesTest, CountersSaturateInsteadOfOverflowing) {
    PlayerPrefs::SetString("DataUserSave", R"({"coins":999999999})");
    PlayerPrefs::SetString("DataStatistics", R"({"playtimes":2147483647,"apptimes":2147483647,"wintimes":-3})");
    DataUser* user = DataUser::Instance();
    // Whatever the stored coins were fitted to, adding kMaxCoins reaches the limit, and one more
    // coin must leave the total there.
    user->AddCoins(StoredLimits::kMaxCoins);
    user->AddCoin();
    EXPECT_EQ(user->GetDataUser().coins, StoredLimits::kMaxCoins);
    // The stored text has no ballNum, so the count starts at 1, and 1 + INT_MAX would overflow a
    // plain int sum.
    user->AddBalls(INT_MAX);
    user->AddBall();
    EXPECT_EQ(user->GetDataUser().ballNum, StoredLimits::kMaxBalls);

    DataStatistics* stats = DataStatistics::Instance();
    stats->StartBattle();
    stats->OpenApp();
    EXPECT_EQ(stats->playTimes(), INT_MAX);
    EXPECT_EQ(stats->appTimes(), INT_MAX);
    // The stored -3 was raised to 0 on loading, so the first win below counts as 1 rather than -2.
    EXPECT_EQ(stats->winTimes(), 0);
    stats->WinBattle();
    EXPECT_EQ(stats->winTimes(), 1);
}

TEST_F(StoredValuesTest, FittedSkinListsHaveExactlyOneSkinInUse) {
    // Builds a list of locked skins (0) and sets the given (index, state) pairs, where 1 is owned
    // and 2 is in use. Each index must be below size: {31, 2} is allowed only because that list
    // has 40 entries.
    auto list = [](std::vector<std::pair<int, int>> set, std::size_t size = 30) {
        std::vector<int> states(size, 0);
        for (auto [i, s] : set) states[static_cast<std::size_t>(i)] = s;
        return engine::JsonRecord::ToText(states);
    };
    const struct {
        std::string text;
        int inUse;
        std::vector<std::pair<int, int>> expected;  // (index, state) besides the one in use
    } cases[] = {
        {list({{4, 2}}, 12), 4, {{0, 0}}},                       // short, with a skin in use: that one stays
        {list({{3, 1}}, 12), 0, {{3, 1}}},                       // short, none in use: skin 0
        {list({{29, 1}, {31, 2}}, 40), 0, {{29, 1}}},            // the skin in use was cut off with the tail
        {list({{2, 2}, {7, 2}, {9, 2}}), 2, {{7, 1}, {9, 1}}},   // several in use: the first, the others owned
        {list({{5, 7}, {6, -1}, {8, 2}}), 8, {{5, 0}, {6, 0}}},  // states that do not exist are locked
        {list({}), 0, {}},                                       // right length, none in use
        {"[]", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        scene.reset();
        store.Reopen();
        PlayerPrefs::SetString("DataThemeName", c.text);
        scene = std::make_unique<engine::Scene>();
        const std::vector<int>& states = DataTheme::Instance()->GetDataThemes();
        ASSERT_EQ(states.size(), 30u);
        // Counting the 2s catches a second skin in use, which checking the expected index alone
        // would miss.
        EXPECT_EQ(std::count(states.begin(), states.end(), 2), 1);
        EXPECT_EQ(states[static_cast<std::size_t>(c.inUse)], 2);
        for (auto [i, s] : c.expected) EXPECT_EQ(states[static_cast<std::size_t>(i)], s) << i;
        // Reads the store rather than the object: the fitted list must have replaced the stored
        // text, not just live in memory.
        EXPECT_EQ(PlayerPrefs::GetString("DataThemeName"), engine::JsonRecord::ToText(states)) << "saved fitted";
    }
}

TEST_F(StoredValuesTest, ABoardMoveWritesBallsFloorsAndValuesInOneSave) {
    DataUser* user = DataUser::Instance();
    // Writes still pending from before the move would otherwise land after the count is taken and
    // be mistaken for its own.
    engine::PlayerPrefs::Store().WaitForWrites();
    const auto before = engine::PlayerPrefs::Store().CommitCount();
    user->SaveBoard(5, {{1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}}, {{3, 0, 0, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0, 0}});
    engine::PlayerPrefs::Store().WaitForWrites();
    // Two keys change, DataUserSave and BoardValues, yet only one commit may be added, so the
    // store never holds the floors of one move with the values of another.
    EXPECT_EQ(engine::PlayerPrefs::Store().CommitCount(), before + 1);
    store.Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("DataUserSave"),
              R"({"coins":30,"bestScore":0,"ballNum":5,"boardList":[[1,0,0,0,0,0,0],[0,1,0,0,0,0,0]]})");
    EXPECT_EQ(PlayerPrefs::GetString("BoardValues"), "[[3,0,0,0,0,0,0],[0,4,0,0,0,0,0]]");
}

}  // namespace
