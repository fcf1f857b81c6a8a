// Must not build: the play field including a screen. The layer test expects the compiler to reject it
// because game/modes/ is not among the play field's include folders.
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
