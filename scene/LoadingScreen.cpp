/*
 * Builds a full-size loading screen whose background blocks the pointer, and returns its component
 * with the percentage text attached. The caption is fixed and is not stored.
 */
#include "scene/LoadingScreen.h"

#include "game/ui/UILoadingScene.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace loading_screen {

UILoadingScene* Build(engine::Transform* canvas) {
    GameObject* screen = MakeFill("UILoadingScene", canvas);
    // Takes the pointer: nothing under the loading screen can be pressed.
    AddImage(MakeFill("Background", screen->transform()), "Textures/UI/background");
    UILoadingScene* loading = screen->AddComponent<UILoadingScene>();
    Title(screen->transform(), "BRICKFALL", {0, 120}, 96, colors::kGold);
    TextAt(screen->transform(), "Caption", "Loading", {400, 50}, {0, -60}, 34, colors::kTextMuted);
    loading->uiLoadingProgress = TextAt(screen->transform(), "Progress", "0%", {300, 80}, {0, -130}, 56);
    // Gives the screen its own sorting order, so covering the others does not rest on its place
    // among the canvas's children alone.
    uikit::SetSortingOrder(screen, sorting_orders::kLoading);
    return loading;
}

}  // namespace loading_screen
