/*
 * Holds the shared screen values, 540 x 960 until set; SetSize overwrites the safe area, so insets
 * must be written after it.
 */
#include "engine/input/Screen.h"

namespace engine {

int Screen::width = 540;
int Screen::height = 960;
float Screen::dpi = 160;
Rect Screen::safeArea{0, 0, 540, 960};
float Screen::reservedTop = 0;
float Screen::reservedBottom = 0;

void Screen::SetSize(int w, int h) {
    width = w;
    height = h;
    safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
