#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Along: how far `to` lies in the direction; across: how far it is off the line, 0 when the two
// rects overlap across it.
void Measure(const Rect& from, const Rect& to, FocusDirection d, float& along, float& across) {
    const Vector2 a = from.center(), b = to.center();
    const bool vertical = d == FocusDirection::Up || d == FocusDirection::Down;
    const float sign = (d == FocusDirection::Up || d == FocusDirection::Right) ? 1.f : -1.f;
    along = (vertical ? b.y - a.y : b.x - a.x) * sign;
    const bool overlaps = vertical ? (to.x < from.x + from.width && from.x < to.x + to.width)
                                   : (to.y < from.y + from.height && from.y < to.y + to.height);
    across = overlaps ? 0.f : std::fabs(vertical ? b.x - a.x : b.y - a.y);
}

}  // namespace

int FocusOrder::Next(std::span<const Rect> rects, int from, FocusDirection direction) {
    if (from < 0 || from >= static_cast<int>(rects.size())) return First(rects);
    int best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (i == from) continue;
        float along = 0, across = 0;
        Measure(rects[from], rects[i], direction, along, across);
        if (along < 1.f) continue;  // not that way
        const float score = along + 2 * across;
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
    std::vector<int> order;
    ReadingOrder(rects, order);
    int best = -1;
    float bestArea = -1;
    for (int i : order) {
        const float area = rects[i].width * rects[i].height;
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

}  // namespace engine
