/*
 * Switches the window's full-screen state on a key press and stores the new choice. BeginFrame
 * flips whatever IsOn reads from SDL's live window flags, so no separate state can drift from the
 * window. The choice is stored and saved only after Set succeeds, so a refused switch leaves the
 * old preference.
 */
#include "engine/render/FullscreenToggle.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {

void FullscreenToggle::BeginFrame() {
    if (!KeysPressed() || !Window::Main()) return;
    const bool fullscreen = !IsOn();
    if (!Set(fullscreen) || !PlayerPrefs::IsOpen()) return;
    PlayerPrefs::SetString(kPreference, fullscreen ? "1" : "0");
    PlayerPrefs::Save();
}

bool FullscreenToggle::KeysPressed() {
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    return Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return));
}

bool FullscreenToggle::Remembered() { return PlayerPrefs::IsOpen() && PlayerPrefs::GetString(kPreference) == "1"; }

bool FullscreenToggle::Set(bool fullscreen) {
    SDL_Window* window = Window::Main();
    if (!window) return false;
    if (SDL_SetWindowFullscreen(window, fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u) != 0) {
        Debug::LogWarning(std::string("cannot switch the window's full screen: ") + SDL_GetError());
        return false;
    }
    Debug::Log(fullscreen ? "the window fills the screen" : "the window is a window again");
    return true;
}

bool FullscreenToggle::IsOn() {
    SDL_Window* window = Window::Main();
    // The desktop flag is several bits and includes the plain full-screen bit, so the whole mask
    // is compared; a nonzero test would also accept exclusive full screen.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace engine
