// `brickfall --deliver-notifications`: shows the reminders of the data folder's schedule that are due
// and exits, for a user's timer while the game is closed. It takes the data folder's lock as the
// game does: while a game runs on the folder, that game delivers, and this exits at once with 0. The
// lock is held only while the file is read and rewritten, not while the desktop shows the reminders.
// A schedule it cannot read is replaced by an empty one. Returns the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace brickfall {

int DeliverNotifications(const CommandLine& commandLine);

}  // namespace brickfall
