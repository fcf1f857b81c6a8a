// What the player sees on top of the game's screen, by name, for an input script's `expect` lines:
// a network's full-screen ad ("AdInterstitial", "AdRewardedVideo") while one covers the window, the
// loading screen ("UILoadingScene") while it is up, else the screen or pop-up on top of the dialogs
// by its class name ("UIHome", "UIOption"). Empty when the game has no screens (the art sheet).
#pragma once

#include <string>

namespace engine {
class Scene;
}
class UIControl;

namespace brickfall {

std::string ScreenOnTop(const engine::Scene& scene, const UIControl* control);

}  // namespace brickfall
