// Keeps the player's progress (DataUserSave), the saved endless board values ("BoardValues") and the
// endless checkpoint ("CheckPoint"); every change is written through to the store at once. Stored numbers
// are fitted into StoredLimits on load and held there by every change.
#pragma once

#include <vector>

#include "common/Singleton.h"
#include "game/data/DataUserSave.h"

class DataUser : public Singleton<DataUser> {
public:
    using Floors = std::vector<std::vector<int>>;

    DataUserSave dataUserSave;

    void Awake() override { Init(); }
    void Init();
    void Save();
    DataUserSave& GetDataUser() { return dataUserSave; }

    void AddCoin();
    void AddCoins(int num);
    void ReduceCoins(int num);
    void SetBestScore(int score);
    void SetBallNum(int num);
    void AddBall();
    void AddBalls(int num);
    void SetBoardList(const Floors& floors);
    void SetBallNumAndBoardList(int num, const Floors& floors);
    void SetBoardValueList(const Floors& floors);
    // One move of the endless board: ball count, floors and their values in one store write, so a
    // crash can never leave the values of one move beside the floors of another.
    void SaveBoard(int num, const Floors& floors, const Floors& values);
    Floors GetBoardValueList();
    void ClearData();
    void SetCheckPoint(int floor);
    int GetCheckPoint();
};
