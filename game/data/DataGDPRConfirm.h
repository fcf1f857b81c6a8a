// The privacy-consent state ("GDPRConfirm"): whether the consent dialog is still to be shown and
// whether consent is given; both true by default.
#pragma once

#include "common/Singleton.h"
#include "engine/store/JsonRecord.h"

struct GDPRConfirm {
    bool firstShow = true;
    bool agree = true;
};
BF_JSON_RECORD(GDPRConfirm, firstShow, agree)

class DataGDPRConfirm : public Singleton<DataGDPRConfirm> {
public:
    GDPRConfirm gdprConfirm;

    void Awake() override { Init(); }
    void Init();
    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    void SetGDPRFirstShow(bool value);
    bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
    void SetGDPRAgreeState(bool value);

private:
    void Save();
};
