// The tip that says no rewarded video can be shown now; its close button closes it.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipVideoUnavailable : public UIFloatDialog {};
