// The plain quit prompt: exit sends the game to the background (it keeps running); the close button
// and the back key keep playing.
#pragma once

#include "ads/SelfAdViews.h"
#include "game/ui/UIFloatDialog.h"

class UIQuitWindow : public UIFloatDialog, public QuitWindowView {
public:
    void ShowWindow() override { Show(true); }
    void Exit();
};
