// The tip shown while a rewarded video is being opened; the root controller closes it when the video ends.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipVideoOpen : public UIFloatDialog {};
