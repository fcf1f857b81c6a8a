// Sound settings ("DataSettingSave"): sound effects and music, both on by default.
#pragma once

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

// These defaults are also what InitData stores when it finds no usable record.
struct DataSettingSave {
    bool sound = true;
    bool music = true;
};
BF_JSON_RECORD(DataSettingSave, sound, music)

class DataSetting : public Singleton<DataSetting> {
public:
    // The getters read this copy and not the store, so it holds plain defaults until InitData has
    // run.
    DataSettingSave save;

    void Awake() override { InitData(); }
    void InitData();
    bool GetGameSound() const { return save.sound; }
    bool GetGameMusic() const { return save.music; }
    void SetGameSound(bool on);
    void SetGameMusic(bool on);

private:
    void Save();
};
