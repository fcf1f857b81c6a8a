// The screen as the game sees it: its size in pixels, the safe area (pixels, origin at the
// bottom-left) and the orientation. The window (or the device profile when headless) writes it.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static int width;
    static int height;
    static float dpi;
    static Rect safeArea;
    // Pixels along the top and bottom edges held by something drawn over the game (a banner strip);
    // the canvases the game is laid out on fit into the rest. Whoever draws there sets them.
    static float reservedTop;
    static float reservedBottom;
    static ScreenOrientation orientation() {
        return height >= width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    // Sets the size and, when the device gives none, a safe area covering the whole screen.
    static void SetSize(int w, int h);
};

}  // namespace engine
