#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Along: how far the centre of `to` lies past the edge of `from` in the direction (not that way
// unless above 0); across: the gap between the two across it (0 when they overlap) and the offset of
// their centres.
void Measure(const Rect& from, const Rect& to, FocusDirection d, float& along, float& gap, float& offset) {
    const Vector2 b = to.center();
    switch (d) {
        case FocusDirection::Up:
            along = b.y - (from.y + from.height);
            break;
        case FocusDirection::Down:
            along = from.y - b.y;
            break;
        case FocusDirection::Right:
            along = b.x - (from.x + from.width);
            break;
        case FocusDirection::Left:
            along = from.x - b.x;
            break;
    }
    const bool vertical = d == FocusDirection::Up || d == FocusDirection::Down;
    const float lowFrom = vertical ? from.x : from.y, highFrom = lowFrom + (vertical ? from.width : from.height);
    const float lowTo = vertical ? to.x : to.y, highTo = lowTo + (vertical ? to.width : to.height);
    gap = std::max({0.f, lowTo - highFrom, lowFrom - highTo});
    offset = std::fabs(vertical ? b.x - from.center().x : b.y - from.center().y);
}

}  // namespace

int FocusOrder::Next(std::span<const Rect> rects, int from, FocusDirection direction) {
    if (from < 0 || from >= static_cast<int>(rects.size())) return First(rects);
    int best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (i == from) continue;
        float along = 0, gap = 0, offset = 0;
        Measure(rects[from], rects[i], direction, along, gap, offset);
        if (along <= 0) continue;  // not that way
        const float score = along + 2 * gap + 0.1f * offset;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void FocusOrder::ReadingOrder(std::span<const Rect> rects, std::vector<int>& order) {
    order.resize(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Top down first (y grows upwards), then each row left to right.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rects[a].center().y > rects[b].center().y; });
    for (std::size_t row = 0; row < order.size();) {
        const Rect& top = rects[order[row]];
        std::size_t end = row + 1;
        while (end < order.size() && rects[order[end]].center().y >= top.y) ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(row),
                         order.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](int a, int b) { return rects[a].center().x < rects[b].center().x; });
        row = end;
    }
}

int FocusOrder::Step(std::span<const Rect> rects, int from, int step) {
    if (rects.empty()) return -1;
    std::vector<int> order;
    ReadingOrder(rects, order);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return First(rects);
    const int n = static_cast<int>(order.size());
    const int position = static_cast<int>(at - order.begin());
    return order[static_cast<std::size_t>(((position + step) % n + n) % n)];
}

int FocusOrder::First(std::span<const Rect> rects) {
    float largest = 0;
    for (const Rect& r : rects) largest = std::max(largest, r.width * r.height);
    std::vector<int> order;
    ReadingOrder(rects, order);
    // Buttons of one size come out a hair apart on the screen: within a twentieth they are equals.
    for (int i : order) {
        if (rects[i].width * rects[i].height >= 0.95f * largest) return i;
    }
    return -1;
}

}  // namespace engine
