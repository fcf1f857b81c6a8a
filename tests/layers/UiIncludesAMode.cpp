// Must not build: the interface shell including a mode screen. The layer test expects the compiler to
// reject it because game/modes/ is not among the interface's include folders; the shell reaches the
// game being played only as a GameScreen.
#include "game/modes/UIGame.h"
#include "game/ui/UIControl.h"
