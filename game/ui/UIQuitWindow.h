// The plain quit prompt: exit saves and ends the game; the close button and the back key keep playing.
#pragma once

#include "ads/SelfAdViews.h"
#include "game/ui/UIFloatDialog.h"

class UIQuitWindow : public UIFloatDialog, public QuitWindowView {
public:
    void ShowWindow() override { Show(true); }
    void Exit();
};
