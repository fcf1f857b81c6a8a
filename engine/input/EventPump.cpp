/*
 * Polls SDL until its queue is empty; listeners run in the order added and see quit events too.
 */
#include "engine/input/EventPump.h"

#include "engine/core/Application.h"

namespace engine {

void EventPump::BeginFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Application::Quit();
        for (auto& listener : mListeners) listener(event);
    }
}

}  // namespace engine
