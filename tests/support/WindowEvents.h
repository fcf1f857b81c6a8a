// The platform's window events as a window manager sends them (minimised, restored, focus lost...),
// for tests that play a window the dummy video driver never sends them for. Needs SDL's events
// started (SDL_Init(SDL_INIT_EVENTS)).
#pragma once

#include <SDL2/SDL.h>

namespace testsupport {

// data1 and data2 are the event's values (the new width and height of a size change).
inline SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Puts the event in the queue the next frame's event pump reads; false when it could not.
inline bool SendWindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event = WindowEvent(id, data1, data2);
    return SDL_PushEvent(&event) == 1;
}

}  // namespace testsupport
