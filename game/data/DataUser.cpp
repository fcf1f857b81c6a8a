/*
 * Keeps the player record in memory and writes it whole after each change, while the board values
 * and the checkpoint have keys of their own and are read from the store each time. Floors and
 * their values are thus two records that belong together: SaveBoard flushes both at once, and
 * GetBoardValueList builds values from the floors when none can be loaded.
 */
#include "game/data/DataUser.h"

#include <algorithm>
#include <climits>

#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"

namespace {
constexpr const char* kUserKey = "DataUserSave";
constexpr const char* kValuesKey = "BoardValues";
constexpr const char* kCheckPointKey = "CheckPoint";

using L = StoredLimits;
}  // namespace

void DataUser::Init() {
    dataUserSave = GameSaveData::Instance()->Load<DataUserSave>(kUserKey, L::FitUser).value_or(DataUserSave{});
    // Saving right after the load puts the fitted numbers, or the defaults, into the store.
    Save();
}

void DataUser::Save() { GameSaveData::Instance()->Save(kUserKey, dataUserSave); }

void DataUser::AddCoin() { AddCoins(1); }

void DataUser::AddCoins(int num) {
    dataUserSave.coins = L::SaturatingAdd(dataUserSave.coins, num, -L::kMaxCoins, L::kMaxCoins);
    Save();
}

// The balance is not checked here: the lower bound is negative, so taking 30 from 10 coins leaves
// -20.
void DataUser::ReduceCoins(int num) {
    // Negating INT_MIN overflows an int, so INT_MAX is used in its place.
    dataUserSave.coins =
        L::SaturatingAdd(dataUserSave.coins, num == INT_MIN ? INT_MAX : -num, -L::kMaxCoins, L::kMaxCoins);
    Save();
}

void DataUser::SetBestScore(int score) {
    // A score that is not higher changes nothing, so the best score cannot fall here.
    if (score > dataUserSave.bestScore) dataUserSave.bestScore = std::min(score, L::kMaxFloor);
    Save();
}

void DataUser::SetBallNum(int num) {
    dataUserSave.ballNum = std::clamp(num, 1, L::kMaxBalls);
    Save();
}

void DataUser::AddBall() { AddBalls(1); }

void DataUser::AddBalls(int num) {
    dataUserSave.ballNum = L::SaturatingAdd(dataUserSave.ballNum, num, 1, L::kMaxBalls);
    Save();
}

void DataUser::SetBoardList(const Floors& floors) {
    dataUserSave.boardList = floors;
    Save();
}

void DataUser::SetBallNumAndBoardList(int num, const Floors& floors) {
    dataUserSave.ballNum = std::clamp(num, 1, L::kMaxBalls);
    dataUserSave.boardList = floors;
    Save();
}

void DataUser::SetBoardValueList(const Floors& floors) { GameSaveData::Instance()->Save(kValuesKey, floors); }

void DataUser::SaveBoard(int num, const Floors& floors, const Floors& values) {
    const engine::save_work::Scope saving;  // the record's copy of the rows is part of the save
    dataUserSave.ballNum = std::clamp(num, 1, L::kMaxBalls);
    dataUserSave.boardList = floors;
    GameSaveData* store = GameSaveData::Instance();
    store->Set(kUserKey, dataUserSave);
    store->Set(kValuesKey, values);
    store->Flush();
}

DataUser::Floors DataUser::GetBoardValueList() {
    if (auto stored = GameSaveData::Instance()->Load<Floors>(kValuesKey, StoredLimits::FitBoardValues)) {
        return *stored;
    }
    // No stored values: every cell of floor i counts i + 1.
    Floors values;
    values.reserve(dataUserSave.boardList.size());
    for (std::size_t i = 0; i < dataUserSave.boardList.size(); ++i) {
        // Floors of 3 and 2 cells give {1, 1, 1} and {2, 2}, matching the board's shape cell for
        // cell.
        values.emplace_back(dataUserSave.boardList[i].size(), static_cast<int>(i) + 1);
    }
    return values;
}

// Ends the saved endless game only; coins, best score and checkpoint stay as they are.
void DataUser::ClearData() {
    dataUserSave.ballNum = 1;
    dataUserSave.boardList.clear();
    Save();
    Floors values = GetBoardValueList();
    values.clear();
    // Storing an empty list replaces the old game's values, which GetBoardValueList would
    // otherwise still load.
    SetBoardValueList(values);
}

void DataUser::SetCheckPoint(int floor) {
    GameSaveData::Instance()->Save(kCheckPointKey, std::clamp(floor, 0, L::kMaxFloor));
}

int DataUser::GetCheckPoint() {
    return GameSaveData::Instance()->Load<int>(kCheckPointKey, StoredLimits::FitCheckPoint).value_or(0);
}
