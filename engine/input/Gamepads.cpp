/*
 * Keeps one open SDL handle for each connected pad, driven by the arrival and removal events that
 * Input::OnEvent passes in. An arrival adds a handle to mOpen, a removal closes and drops it, and
 * the destructor closes those that are left.
 */
#include "engine/input/Gamepads.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

Gamepads::~Gamepads() {
    for (SDL_GameController* pad : mOpen) SDL_GameControllerClose(pad);
}

bool Gamepads::OnDeviceEvent(const SDL_Event& e, bool& removed) {
    removed = false;
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // which: the device index; the same pad may be announced twice (at start-up and by the scan).
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
        // SDL would answer a second open with the same pointer and a raised reference count, so
        // the pad would be listed twice.
        for (SDL_GameController* pad : mOpen) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return true;
        }
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) {
            Debug::LogWarning(std::string("cannot open the gamepad that was plugged in: ") + SDL_GetError());
            return true;
        }
        const char* name = SDL_GameControllerName(pad);
        Debug::Log(std::string("gamepad plugged in: ") + (name ? name : "unnamed"));
        mOpen.push_back(pad);
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // which: the instance id of the pad that went.
        for (auto it = mOpen.begin(); it != mOpen.end(); ++it) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != e.cdevice.which) continue;
            SDL_GameControllerClose(*it);
            // Erasing invalidates the iterator, so the loop has to stop here.
            mOpen.erase(it);
            removed = true;
            Debug::Log("gamepad pulled out");
            break;
        }
        return true;
    }
    return false;
}

}  // namespace engine
