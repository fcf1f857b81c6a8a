// Which dialog is on top: the one a newly shown pop-up registers with. Only the dialog framework
// reads and writes it. The reference reads empty once that dialog is destroyed, so a pop-up that
// closed without a dialog beneath it never leaves a dangling top behind.
#pragma once

#include "engine/core/LifeToken.h"

class UIDialog;

class CurrentTopDialog {
public:
    // The one instance, alive for the whole run.
    static CurrentTopDialog* Instance();

    engine::Ref<UIDialog> mCurrentTopDialog;
};
