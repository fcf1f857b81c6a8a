/*
 * Holds the shared listener volume, which starts at full.
 */
#include "engine/audio/AudioListener.h"

namespace engine {

float AudioListener::volume = 1;

}  // namespace engine
