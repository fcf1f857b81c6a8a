// Must not build: the engine including the play field. The layer test expects the compiler to reject
// it because the engine sees only engine/.
#include "engine/core/Scene.h"
#include "game/playfield/Board.h"
