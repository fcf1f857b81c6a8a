/*
 * Decides when the rating prompt appears and keeps the player's answer in a saved record. Awake
 * loads the record, IsShowRate counts and decides, and Rate stores the outcome; changes made
 * through these methods are saved at once.
 */
#include "ads/RateController.h"

#include "ads/AdConfig.h"
#include "ads/AdSdk.h"
#include "ads/WatchDog.h"
#include "engine/core/Log.h"
#include "game/data/GameSaveData.h"

void RateController::Awake() {
    // A missing record means a fresh one, written at its first change.
    saveData = GameSaveData::Load<RateCtrlSaveDate>(kKey).value_or(RateCtrlSaveDate{});
}

bool RateController::IsShowRate() {
    // Returns before the count, so a flagged install or a player who has answered does not advance
    // it.
    if (WatchDog::Instance()->isDog || saveData.isRated) {
        engine::Debug::Log("RateController not allow to rate or already rated!");
        return false;
    }
    ++saveData.askedRateTime;
    Save();
    const OptionTable appOpts = AdConfig::Instance()->GetOpts("app_opts");
    const int ratePop = AdConfig::GetOptAsInt(&appOpts, "rate_pop", 0);
    // The first test also keeps the modulo from dividing by zero. With rate_pop 3 the prompt comes
    // at counts 3, 6 and 9, and the saved count carries on across runs.
    const bool show = ratePop > 0 && saveData.askedRateTime % ratePop == 0;
    engine::Debug::Log(std::string("RateController IsShowRate show = ") + (show ? "true" : "false") +
                       ", saveData.askedRateTime = " + std::to_string(saveData.askedRateTime) +
                       ", rate_pop: " + std::to_string(ratePop));
    return show;
}

void RateController::Rate(int star) {
    // Four stars or more open the store page, but a low rating is recorded as an answer too, so
    // IsShowRate refuses from then on.
    if (IsRatePass(star)) ShowRate();
    engine::Debug::Log("RateController Rate star = " + std::to_string(star));
    SetIsRated(true);
}

void RateController::ShowRate() { AdSdk::Instance()->ShowRate(); }

void RateController::SetIsRated(bool isRated) {
    saveData.isRated = isRated;
    Save();
}

void RateController::Save() { GameSaveData::Save(kKey, saveData); }
