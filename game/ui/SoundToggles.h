// The sound and music switches of the options and pause pop-ups: each present toggle is bound to
// its handler first and then set to the stored switch, so a stored value that differs from the
// authored state runs the handler once with the stored value.
#pragma once

#include <functional>

namespace engine {
class Toggle;
}

void BindSoundToggles(engine::Toggle* toggleSound, engine::Toggle* toggleMusic, std::function<void(bool)> onSound,
                      std::function<void(bool)> onMusic);
