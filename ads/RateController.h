// Whether and when the game asks the player for a rating: the record "RateCtrlSaveDate" counts how
// often the prompt was considered and whether the player has answered it. The remote option
// "rate_pop" of "app_opts" spaces the prompts: every rate_pop-th consideration brings it.
#pragma once

#include <string>

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

struct RateCtrlSaveDate {
    int askedRateTime = 0;
    bool isRated = false;
};
BF_JSON_RECORD(RateCtrlSaveDate, askedRateTime, isRated)

class RateController : public Singleton<RateController> {
public:
    static constexpr const char* kKey = "RateCtrlSaveDate";

    RateCtrlSaveDate saveData;

    void Awake() override;
    bool rated() const { return saveData.isRated; }
    bool IsShowRate();
    static bool IsRatePass(int star) { return star > 3; }
    void Rate(int star);
    // Opens the game's store page (through the ad facade).
    void ShowRate();
    void SetIsRated(bool isRated);
    void Save();
};
