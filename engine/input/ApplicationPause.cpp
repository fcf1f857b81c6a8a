/*
 * Reduces a stream of SDL events to one pause notification per real change. The pump hands each
 * event to OnEvent, MoveOf sorts it into leaving, returning or neither, and Send runs only when
 * that differs from mInBackground. Losing the focus and then being minimised thus sends a single
 * true.
 */
#include "engine/input/ApplicationPause.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"

namespace engine {
namespace {

enum class Move { None, Leave, Return };

Move MoveOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_DIDENTERBACKGROUND:
            return Move::Leave;
        case SDL_APP_DIDENTERFOREGROUND:
            return Move::Return;
        case SDL_WINDOWEVENT:
            break;
        default:
            return Move::None;
    }
    // event.window is a union member that is valid for SDL_WINDOWEVENT alone, hence the outer
    // switch.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Move::Leave;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Move::Return;
        default:
            return Move::None;
    }
}

}  // namespace

ApplicationPause::ApplicationPause(Scene& scene, EventPump& pump) : mScene(scene) {
    pump.AddListener([this](const SDL_Event& event) { OnEvent(event); });
}

void ApplicationPause::OnEvent(const SDL_Event& event) {
    const Move move = MoveOf(event);
    if (move == Move::Leave && !mInBackground) Send(true);
    if (move == Move::Return && mInBackground) Send(false);
}

void ApplicationPause::Send(bool paused) {
    // Set before the scene is told, so components that ask InBackground() meanwhile get the new
    // state.
    mInBackground = paused;
    Debug::Log(paused ? "application pause: to the background" : "application pause: back from the background");
    mScene.SendApplicationPause(paused);
}

}  // namespace engine
