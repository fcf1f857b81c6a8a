// The how-to-play guide: authored pages that show how to aim, shoot and use the items.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipGuide : public UIFloatDialog {};
