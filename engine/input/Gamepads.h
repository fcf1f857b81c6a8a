// The gamepads plugged in, as SDL's game controller API opens them: a pad is opened when it arrives
// (at start-up SDL announces the ones already there) and closed when it goes, so one can be plugged
// in or pulled out at any time. Every open pad drives the same buttons and axes.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <vector>

namespace engine {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens or closes a pad on its arrival or removal event; false for any other event. removed is
    // set when an open pad went away (what it held is to be let go).
    bool OnDeviceEvent(const SDL_Event& event, bool& removed);
    int count() const { return static_cast<int>(mOpen.size()); }

private:
    std::vector<SDL_GameController*> mOpen;
};

}  // namespace engine
