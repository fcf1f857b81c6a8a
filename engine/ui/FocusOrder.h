// Where the keyboard or gamepad focus goes among the pressable things of a screen, from their rects
// on the screen (pixels, origin at the bottom-left): a direction goes to the nearest one whose centre
// lies past the focus's edge that way (by the distance along the direction, plus twice the gap
// between the two across it, plus a tenth of the offset of their centres across it), Tab walks them in reading order
// (rows from the top down, left to right in a row, a row being the rects whose centres lie in the height of its topmost
// one), and a screen's first focus is its largest (its main action), the first in reading order among equals.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class FocusDirection { Up, Down, Left, Right };

class FocusOrder {
public:
    // The index to go to from `from`, or `from` when nothing lies that way.
    static int Next(std::span<const Rect> rects, int from, FocusDirection direction);
    // The indices in reading order.
    static void ReadingOrder(std::span<const Rect> rects, std::vector<int>& order);
    // The index after (step 1) or before (step -1) `from` in reading order, wrapping round.
    static int Step(std::span<const Rect> rects, int from, int step);
    // The first focus, or -1 when there are no rects.
    static int First(std::span<const Rect> rects);
};

}  // namespace engine
