// Which dialog is on top: the one a newly shown pop-up registers with. Only the dialog framework
// reads and writes it. The reference reads empty once that dialog is destroyed, so a pop-up that
// closed without a dialog beneath it never leaves a dangling top behind.
#pragma once

#include "common/Singleton.h"
#include "engine/core/LifeToken.h"

class UIDialog;

class CurrentTopDialog : public Singleton<CurrentTopDialog> {
public:
    engine::Ref<UIDialog> mCurrentTopDialog;
};
