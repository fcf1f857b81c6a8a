// The offer of the one-shot levels after a lost endless game: "try now" leaves the endless game
// without saving it and opens the one-shot screen; "not now" closes the offer.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipOneShot : public UIFloatDialog {
public:
    // Back declines the offer, as "not now" does.
    void OnBackKey() override { NotNow(); }
    void TryNow();
    void NotNow();
};
