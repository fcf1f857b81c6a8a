// The one-shot mode's pop-up templates, one builder file each.
#pragma once

void RegisterOneShotWinPopup();
void RegisterTipOneShot();
