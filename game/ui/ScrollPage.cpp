/*
 * Turns the count of active children into evenly spaced positions from 0 to 1 and eases the view
 * towards one of them. Update rebuilds the positions when the count changes, OnEndDrag and
 * SetCurrentPage choose the target, and the next Update moves the view there.
 */
#include "game/ui/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

void ScrollPage::Start() {
    rect = GetComponent<engine::ScrollRect>();
    startime = static_cast<float>(engine::Time::time);
}

void ScrollPage::Update() {
    if (static_cast<float>(engine::Time::time) - startime < delay || !rect) return;
    UpdatePages();
    if (!isDrag && !pages.empty()) {
        const float now = rect->horizontalNormalizedPosition();
        // The step is a share of the remaining distance: with smooting 8, a 0.02 s frame covers
        // 16% of it. The cap at 1 keeps a frame longer than 0.125 s from overshooting the page.
        const float t = std::min(1.f, engine::Time::deltaTime * smooting);
        rect->SetHorizontalNormalizedPosition(std::clamp(now + (targethorizontal - now) * t, 0.f, 1.f));
    }
    for (std::size_t i = 0; i < ui_Toggle.size(); ++i) {
        // Exact float comparison works here because the target is copied from pages, or is the
        // initial 0, which equals the first page.
        if (ui_Toggle[i]) ui_Toggle[i]->SetActive(i < pages.size() && pages[i] == targethorizontal);
    }
}

void ScrollPage::UpdatePages() {
    if (!rect || !rect->content) return;
    int n = 0;
    // Inactive children do not count as pages.
    for (engine::Transform* child : rect->content->children()) n += child->gameObject()->activeSelf() ? 1 : 0;
    if (n == static_cast<int>(pages.size()) || n <= 0) return;
    pages.clear();
    // Five pages give 0, 0.25, 0.5, 0.75 and 1; a single page is handled apart to avoid dividing
    // by zero.
    for (int i = 0; i < n; ++i) pages.push_back(n == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(n - 1));
    // Moves the target onto the new positions; an old target that is no longer among them counts
    // as page 0.
    OnEndDrag({});
}

int ScrollPage::TargetIndex() const {
    const auto it = std::find(pages.begin(), pages.end(), targethorizontal);
    return it == pages.end() ? 0 : static_cast<int>(it - pages.begin());
}

// The threshold is 1% of the page spacing, so 0.0025 with five pages.
bool ScrollPage::CanMove(float d) const { return pages.size() > 1 && std::fabs(d) >= 0.01f * (pages[1] - pages[0]); }

void ScrollPage::OnBeginDrag(const engine::PointerEventData&) { isDrag = true; }

void ScrollPage::OnEndDrag(const engine::PointerEventData&) {
    isDrag = false;
    if (pages.empty() || !rect) return;
    int k = TargetIndex();
    const float d = rect->horizontalNormalizedPosition() - pages[static_cast<std::size_t>(k)];
    // A drag moves the target by one page at most, however far it went: with five pages, target
    // 0.5 and view at 0.6 give page 3, at 0.75.
    if (CanMove(d)) k = std::clamp(k + (d > 0 ? 1 : -1), 0, static_cast<int>(pages.size()) - 1);
    targethorizontal = pages[static_cast<std::size_t>(k)];
}

void ScrollPage::SetCurrentPage(int index) {
    // Fetched here too, so a page can be chosen before Start has run.
    rect = GetComponent<engine::ScrollRect>();
    UpdatePages();
    if (pages.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    targethorizontal = pages[static_cast<std::size_t>(index)];
}
