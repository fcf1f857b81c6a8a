/*
 * Puts text on the system clipboard through SDL, or only into the log when the run is headless or
 * SDL's video part is not running.
 */
#include "engine/device/Clipboard.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::string gLastText;  // read and written on the frame thread only
}  // namespace

const std::string& Clipboard::LastText() { return gLastText; }

bool Clipboard::SetText(const std::string& text) {
    // Stored before SDL is asked, so LastText() also returns a text that was refused.
    gLastText = text;
    if (Application::headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Debug::Log("clipboard (none in this run): " + text);
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(std::string("clipboard: the text was refused: ") + SDL_GetError());
        return false;
    }
    Debug::Log("clipboard: " + text);
    return true;
}

}  // namespace engine
