/*
 * Starts the prompt's animated close, then has the ad layer quit.
 */
#include "game/ui/UIQuitWindow.h"

#include "ads/AdSdk.h"

void UIQuitWindow::Exit() {
    Close(true);
    AdSdk::Instance()->QuitGame();
}
