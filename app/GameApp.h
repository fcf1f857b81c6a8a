// The program: sets up the data folder, the log, the preferences store and the engine from the
// command line, builds the game's scene and runs it. Returns the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace brickfall {

int RunGame(const CommandLine& commandLine);

}  // namespace brickfall
