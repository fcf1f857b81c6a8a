// The player's settings ("DataSettingSave"): sound effects and music, both on by default, and the
// aiming guide (the dotted line to what the aimed ball meets first), off by default.
#pragma once

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

struct DataSettingSave {
    bool sound = true;
    bool music = true;
    bool aimGuide = false;
};
BF_JSON_RECORD(DataSettingSave, sound, music, aimGuide)

class DataSetting : public Singleton<DataSetting> {
public:
    // The getters read this copy and not the store, so it holds plain defaults until InitData has
    // run.
    DataSettingSave save;

    void Awake() override { InitData(); }
    void InitData();
    bool GetGameSound() const { return save.sound; }
    bool GetGameMusic() const { return save.music; }
    bool GetAimGuide() const { return save.aimGuide; }
    void SetGameSound(bool on);
    void SetGameMusic(bool on);
    void SetAimGuide(bool on);

private:
    void Save();
};
