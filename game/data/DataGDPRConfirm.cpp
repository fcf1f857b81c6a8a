/*
 * Loads the consent record once, using its defaults when nothing usable is stored, and writes the
 * whole record back after the load and after each setter.
 */
#include "game/data/DataGDPRConfirm.h"

#include "game/data/GameSaveData.h"

namespace {
constexpr const char* kKey = "GDPRConfirm";
}

void DataGDPRConfirm::Init() {
    gdprConfirm = GameSaveData::Instance()->Load<GDPRConfirm>(kKey).value_or(GDPRConfirm{});
    Save();
}

void DataGDPRConfirm::SetGDPRFirstShow(bool value) {
    gdprConfirm.firstShow = value;
    Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool value) {
    gdprConfirm.agree = value;
    Save();
}

void DataGDPRConfirm::Save() { GameSaveData::Instance()->Save(kKey, gdprConfirm); }
