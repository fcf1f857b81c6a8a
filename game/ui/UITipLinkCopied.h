// The tip that confirms a share: the game's link is on the clipboard; its OK button closes it.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipLinkCopied : public UIFloatDialog {};
