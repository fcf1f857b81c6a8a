// Moves the app to the background the way a phone's "move task to back" does: the program keeps
// running. On the desktop the game's window is minimised; with no window (headless) it only logs.
#pragma once

namespace engine {

class TaskMover {
public:
    // True when a window was minimised.
    static bool MoveTaskToBack();
    // How often the app was asked to go to the background in this run.
    static int Requests();
};

}  // namespace engine
