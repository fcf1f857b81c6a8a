// The persistent records: the exact JSON texts of a first run, write-through at every change, the
// operations' rules, and the fall-back to defaults for unreadable records.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataGDPRConfirm.h"
#include "game/data/DataSetting.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataTheme.h"
#include "game/data/DataUser.h"
#include "support/TempStore.h"

using engine::PlayerPrefs;

namespace {

// Each test runs the records over its own temporary store. The records are reached through
// Instance() and read their stored text when first asked for in a scene, so a test puts prepared
// text in PlayerPrefs before that first call, or calls Restart() to have them read again.
struct RecordsTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();

    // A new run of the game: a new scene over the store as it is on disk.
    void Restart() {
        // The old scene must go before the store is reopened. Assigning the new one alone would
        // build it while the old still lived. Record pointers taken before a restart must not be
        // used after it.
        scene.reset();
        store.Reopen();
        scene = std::make_unique<engine::Scene>();
    }
};

TEST_F(RecordsTest, AFirstRunWritesTheDefaultRecords) {
    DataUser::Instance();
    DataTheme::Instance();
    DataSetting::Instance();
    DataStatistics::Instance();
    DataGDPRConfirm::Instance();
    EXPECT_EQ(PlayerPrefs::GetString("DataUserSave"), R"({"coins":30,"bestScore":0,"ballNum":1,"boardList":[]})");
    // Thirty skins, with only skin 0 in state 2, the state of the skin in use.
    EXPECT_EQ(PlayerPrefs::GetString("DataThemeName"), "[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(PlayerPrefs::GetString("DataSettingSave"), R"({"sound":true,"music":true,"aimGuide":false})");
    EXPECT_EQ(PlayerPrefs::GetString("DataStatistics"), R"({"isRated":false,"playtimes":0,"wintimes":0,"apptimes":0})");
    EXPECT_EQ(PlayerPrefs::GetString("GDPRConfirm"), R"({"firstShow":true,"agree":true})");
    // The checkpoint has a key of its own that a first run does not write; a missing key reads as
    // 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("CheckPoint"));
    EXPECT_EQ(DataUser::Instance()->GetCheckPoint(), 0);
}

TEST_F(RecordsTest, ChangesReachTheDiskAtOnce) {
    DataUser* user = DataUser::Instance();
    user->AddCoin();
    user->AddCoins(9);
    // 30 at the start + 1 + 9 - 50 = -10, the balance expected after the restart.
    user->ReduceCoins(50);  // no lower bound: callers test the balance
    user->SetBestScore(12);
    // Lower than 12, so the best score stays.
    user->SetBestScore(5);
    user->SetBallNumAndBoardList(4, {{1, 0, 0, 0, 0, 2, 0}, {0, 1, 1, 0, 0, 0, 3}});
    user->SetCheckPoint(7);
    Restart();  // nothing is flushed at exit: every change was already on disk
    // Asks for the instance again, as user belonged to the scene that Restart() dropped.
    const DataUserSave& saved = DataUser::Instance()->GetDataUser();
    EXPECT_EQ(saved.coins, -10);
    EXPECT_EQ(saved.bestScore, 12);
    EXPECT_EQ(saved.ballNum, 4);
    EXPECT_EQ(saved.boardList.size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetString("CheckPoint"), "7");
    EXPECT_EQ(DataUser::Instance()->GetCheckPoint(), 7);
}

TEST_F(RecordsTest, ALowerBestScoreKeepsTheBestButStillWritesTheRecord) {
    DataUser* user = DataUser::Instance();
    user->SetBestScore(20);
    // Spoils the stored text behind the record's back. Only a write by the next call can replace
    // it, and the 20 in the result shows that the record writes what it holds in memory and does
    // not read the store again.
    PlayerPrefs::SetString("DataUserSave", "stale");
    user->SetBestScore(3);
    EXPECT_EQ(PlayerPrefs::GetString("DataUserSave"), R"({"coins":30,"bestScore":20,"ballNum":1,"boardList":[]})");
}

TEST_F(RecordsTest, BoardValuesAreDerivedFromTheFloorsWhenNoneAreStored) {
    PlayerPrefs::SetString("DataUserSave", R"({"boardList":[[1,0,0,0,0,0,0],[0,1,0,0,0,0,0],[0,0,1,0,2,0,0]]})");
    DataUser* user = DataUser::Instance();
    // With no stored values each floor gets its number from the top of the list, in all seven
    // cells, empty ones included: the first floor is seven 1s, the third seven 3s.
    const DataUser::Floors values = user->GetBoardValueList();
    ASSERT_EQ(values.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], std::vector<int>(7, i + 1));
    // One floor of values against three floors on the board: once values are stored they come back
    // as they are, and nothing is derived.
    user->SetBoardValueList({{5, 5, 5, 5, 5, 5, 5}});
    EXPECT_EQ(user->GetBoardValueList(), (DataUser::Floors{{5, 5, 5, 5, 5, 5, 5}}));
}

TEST_F(RecordsTest, ClearDataEndsTheSavedGameOnly) {
    DataUser* user = DataUser::Instance();
    user->AddCoins(5);
    user->SetBestScore(9);
    user->SetCheckPoint(8);
    user->SetBallNumAndBoardList(6, {{1, 1, 0, 0, 0, 0, 0}});
    user->SetBoardValueList({{3, 3, 3, 3, 3, 3, 3}});
    user->ClearData();
    // Coins (30 + 5) and best score stay, while the ball count falls from 6 to 1 and the board is
    // emptied. The board values and the checkpoint lie under other keys: the first is emptied, the
    // second kept.
    EXPECT_EQ(PlayerPrefs::GetString("DataUserSave"), R"({"coins":35,"bestScore":9,"ballNum":1,"boardList":[]})");
    EXPECT_EQ(PlayerPrefs::GetString("BoardValues"), "[]");
    EXPECT_EQ(user->GetCheckPoint(), 8);
}

TEST_F(RecordsTest, SkinStatesKeepOneSkinInUse) {
    struct Case {
        int index, state;
        std::vector<std::pair<int, int>> expected;  // (index, state) after the call
    };
    // Putting skin 5 in use moves skin 0 from 2 down to 1, so two skins are never in use together;
    // giving skin 5 state 1 leaves skin 0 in use.
    const Case cases[] = {
        {5, 2, {{0, 1}, {5, 2}}},
        {5, 1, {{0, 2}, {5, 1}}},
    };
    for (const Case& c : cases) {
        Restart();
        // Changes are on disk at once, so the case before would show through. The key has to go
        // before Instance() reads it.
        PlayerPrefs::DeleteKey("DataThemeName");
        DataTheme* theme = DataTheme::Instance();
        theme->SetDataTheme(c.index, c.state);
        for (auto [i, s] : c.expected) EXPECT_EQ(theme->GetDataThemeState(i), s) << c.index << "/" << c.state;
    }
    DataTheme* theme = DataTheme::Instance();
    theme->SetDataTheme(5, 1);
    // Skin 0 was the one in use, so after this no entry holds 2.
    theme->SetDataTheme(0, 0);
    EXPECT_EQ(theme->GetCurrentThemeId(), 0) << "no skin in use reads as skin 0";
    theme->SetDataTheme(12, 2);
    EXPECT_EQ(theme->GetCurrentThemeId(), 12);
}

TEST_F(RecordsTest, StoredTextsReadWithDefaultsForWhatIsMissing) {
    PlayerPrefs::SetString("DataUserSave", R"({"coins":120,"unknown":[1,2]})");
    PlayerPrefs::SetString("CheckPoint", "7");
    PlayerPrefs::SetString("DataSettingSave", R"({"music":false})");
    const DataUserSave& user = DataUser::Instance()->GetDataUser();
    EXPECT_EQ(user.coins, 120);
    EXPECT_EQ(user.bestScore, 0);
    // A missing field takes the default of a first run, here 1 and not zero; the unknown field in
    // the text does no harm.
    EXPECT_EQ(user.ballNum, 1);
    EXPECT_TRUE(user.boardList.empty());
    EXPECT_EQ(DataUser::Instance()->GetCheckPoint(), 7);
    EXPECT_TRUE(DataSetting::Instance()->GetGameSound());
    EXPECT_FALSE(DataSetting::Instance()->GetGameMusic());
}

TEST_F(RecordsTest, UnreadableRecordsFallBackToFreshDefaultsAndAreLogged) {
    // Four kinds of damage: an object cut off before its closing brace, valid JSON with text where
    // a number belongs, a list of 3 states instead of 30, and text that is not JSON.
    PlayerPrefs::SetString("DataUserSave", R"({"coins":"lots")");
    PlayerPrefs::SetString("DataStatistics", R"({"playtimes":"x"})");
    PlayerPrefs::SetString("DataThemeName", "[2,0,1]");
    PlayerPrefs::SetString("GDPRConfirm", "null?");
    // Has to exist before the first Instance() call, since the messages come while the records are
    // read.
    engine::LogCapture log;
    EXPECT_EQ(DataUser::Instance()->GetDataUser().coins, 30);
    EXPECT_EQ(DataStatistics::Instance()->playTimes(), 0);
    EXPECT_TRUE(log.Contains("InitData exception = "));
    EXPECT_EQ(DataTheme::Instance()->GetDataThemes().size(), 30u);
    EXPECT_EQ(DataTheme::Instance()->GetDataThemeState(2), 1) << "what the short list said is kept";
    EXPECT_TRUE(DataGDPRConfirm::Instance()->GetGDPRAgreeState());
    // The defaults are also written back, so the damaged text is gone from the store.
    EXPECT_EQ(PlayerPrefs::GetString("DataStatistics"), R"({"isRated":false,"playtimes":0,"wintimes":0,"apptimes":0})");
    EXPECT_TRUE(log.Contains("\"DataUserSave\" cannot be read"));
}

TEST_F(RecordsTest, StatisticsCountGamesAndAppStarts) {
    DataStatistics* stats = DataStatistics::Instance();
    stats->StartBattle();
    stats->StartBattle();
    stats->OpenApp();
    // The counts are read back from disk, which shows that each call saved its own change.
    Restart();
    EXPECT_EQ(DataStatistics::Instance()->playTimes(), 2);
    EXPECT_EQ(DataStatistics::Instance()->appTimes(), 1);
    EXPECT_FALSE(DataStatistics::Instance()->isRated());
}

}  // namespace
