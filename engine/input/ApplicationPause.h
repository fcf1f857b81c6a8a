// The app going to the background and coming back, as the desktop shows them: the window minimised,
// hidden or losing the focus is the move to the background; restored, shown or focused again is the
// return (a phone's own background and foreground events count too). Each move reaches every
// component once, through the scene's pause notification: true on the first sign of leaving, false
// on the first sign of coming back, never the same twice in a row. With no window (headless) no such
// event comes and nothing is sent.
#pragma once

#include <SDL2/SDL_events.h>

#include "engine/core/EngineSystem.h"

namespace engine {

class EventPump;
class Scene;

class ApplicationPause final : public EngineSystem {
public:
    ApplicationPause(Scene& scene, EventPump& pump);

    // True from the move to the background until the return.
    bool InBackground() const { return mInBackground; }

private:
    void OnEvent(const SDL_Event& event);
    void Send(bool paused);

    Scene& mScene;
    bool mInBackground = false;
};

}  // namespace engine
