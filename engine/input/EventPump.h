// Drains the platform's event queue at the start of every frame and hands each event to the
// listeners that asked for them (input, the window). A quit event asks the application to quit.
#pragma once

#include <SDL2/SDL_events.h>

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class EventPump final : public EngineSystem {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    int Order() const override { return -100; }
    void BeginFrame() override;
    void AddListener(Listener listener) { mListeners.push_back(std::move(listener)); }

private:
    std::vector<Listener> mListeners;
};

}  // namespace engine
