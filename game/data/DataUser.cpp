#include "game/data/DataUser.h"

#include "game/data/GameSaveData.h"

namespace {
constexpr const char* kUserKey = "DataUserSave";
constexpr const char* kValuesKey = "BoardValues";
constexpr const char* kCheckPointKey = "CheckPoint";
}  // namespace

void DataUser::Init() {
    dataUserSave = GameSaveData::Instance()->Load<DataUserSave>(kUserKey).value_or(DataUserSave{});
    Save();
}

void DataUser::Save() { GameSaveData::Instance()->Save(kUserKey, dataUserSave); }

void DataUser::AddCoin() { AddCoins(1); }

void DataUser::AddCoins(int num) {
    dataUserSave.coins += num;
    Save();
}

void DataUser::ReduceCoins(int num) {
    dataUserSave.coins -= num;
    Save();
}

void DataUser::SetBestScore(int score) {
    if (score > dataUserSave.bestScore) dataUserSave.bestScore = score;
    Save();
}

void DataUser::SetBallNum(int num) {
    dataUserSave.ballNum = num;
    Save();
}

void DataUser::AddBall() { AddBalls(1); }

void DataUser::AddBalls(int num) {
    dataUserSave.ballNum += num;
    Save();
}

void DataUser::SetBoardList(const Floors& floors) {
    dataUserSave.boardList = floors;
    Save();
}

void DataUser::SetBallNumAndBoardList(int num, const Floors& floors) {
    dataUserSave.ballNum = num;
    dataUserSave.boardList = floors;
    Save();
}

void DataUser::SetBoardValueList(const Floors& floors) { GameSaveData::Instance()->Save(kValuesKey, floors); }

DataUser::Floors DataUser::GetBoardValueList() {
    if (auto stored = GameSaveData::Instance()->Load<Floors>(kValuesKey)) return *stored;
    // No stored values: every cell of floor i counts i + 1.
    Floors values;
    values.reserve(dataUserSave.boardList.size());
    for (std::size_t i = 0; i < dataUserSave.boardList.size(); ++i) {
        values.emplace_back(dataUserSave.boardList[i].size(), static_cast<int>(i) + 1);
    }
    return values;
}

void DataUser::ClearData() {
    dataUserSave.ballNum = 1;
    dataUserSave.boardList.clear();
    Save();
    Floors values = GetBoardValueList();
    values.clear();
    SetBoardValueList(values);
}

void DataUser::SetCheckPoint(int floor) { GameSaveData::Instance()->Save(kCheckPointKey, floor); }

int DataUser::GetCheckPoint() { return GameSaveData::Instance()->Load<int>(kCheckPointKey).value_or(0); }
