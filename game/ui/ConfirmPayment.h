// The confirm step the payment pop-ups share: with too few coins the not-enough tip opens and the
// pop-up stays; otherwise the pop-up closes and its confirm action runs after the close (once, so a
// second press while it closes does nothing). The action takes the coins itself.
#pragma once

#include "common/Callback.h"

class UIFloatDialog;

void ConfirmPayment(UIFloatDialog& popup, int price, Callback& confirmCallback);
