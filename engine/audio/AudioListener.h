// The ears of the scene: one global volume (0..1) over every audio source, applied within a frame of
// a change.
#pragma once

namespace engine {

class AudioListener {
public:
    static float volume;
};

}  // namespace engine
