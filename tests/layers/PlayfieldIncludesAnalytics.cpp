// Must not build: the play field including the services. The layer test expects the compiler to
// reject it because services/ is not among the play field's include folders; the field reaches
// analytics through the screen that hosts it.
#include "game/playfield/Board.h"
#include "services/AnalyticsManager.h"
