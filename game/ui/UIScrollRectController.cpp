/*
 * Drives a pager whose pages are themselves vertical lists, using one scroll rect for both
 * directions. The first movement of a drag picks the axis, and the rect's content is then either
 * the strip of pages or the current page. Releasing a horizontal drag can snap to a neighbouring
 * page. Snaps, automatic page moves and direct jumps all go through the two locate methods, which
 * clamp the target and keep a single animated move in mMove. currentPageIndex and pageNum tie
 * pages, titles and indicators together, and Awake must have measured the view and page sizes
 * first.
 */
#include "game/ui/UIScrollRectController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UIItem.h"

using engine::Transform;
using engine::Vector2;

void UIScrollRectController::Awake() {
    if (viewPort) {
        // Sizes are read once here; the offsets, clamps and visibility limits below use these
        // stored values.
        viewPortX = viewPort->size().x;
        viewPortY = viewPort->size().y;
    }
    if (pageSample) {
        pageSampleX = pageSample->size().x;
        pageSampleY = pageSample->size().y;
        // The sample itself is entry 0, so SetMaxPageNum starts copying at index 1.
        if (pages.empty()) pages.push_back(pageSample);
    }
    if (titleSample && titles.empty()) titles.push_back(titleSample);
    if (toggleSample && toggles.empty()) toggles.push_back(toggleSample);
    if (mScrollRect) {
        // This controller decides each drag's direction and forwards it.
        mScrollRect->handlePointerDrags = false;
        // Covers scrolling by the rect itself, such as drags and inertia; the locate methods
        // update the items on their own.
        if (verticalScroll) mScrollRect->onValueChanged.AddListener([this](Vector2) { SetVerticalItemsVisible(); });
    }
}

Transform* UIScrollRectController::CurrentPage() const {
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(currentPageIndex)];
}

void UIScrollRectController::SwitchToHorizontal() {
    // Already in this direction: returning here keeps the content and its movement as they are.
    if (!mScrollRect || (mScrollRect->horizontal && !mScrollRect->vertical)) return;
    // Stopped before the content is swapped, so speed gained on a page does not carry over to the
    // strip.
    mScrollRect->StopMovement();
    mScrollRect->horizontal = true;
    mScrollRect->vertical = false;
    mScrollRect->content = horizontalScrollArea;
}

void UIScrollRectController::SwitchToVertical() {
    if (!mScrollRect || (mScrollRect->vertical && !mScrollRect->horizontal)) return;
    mScrollRect->StopMovement();
    mScrollRect->horizontal = false;
    mScrollRect->vertical = true;
    // Looked up at each switch, because the current page may have changed since the last vertical
    // scroll.
    mScrollRect->content = CurrentPage();
}

void UIScrollRectController::StopMove() { mMove.Stop(); }

// --- Drags ---------------------------------------------------------------------------------------

void UIScrollRectController::OnBeginDrag(const engine::PointerEventData& e) {
    isReady = false;
    beginDragPosition = e.position;
    // The automatic loop is stopped as well, or it could start a new page move under the finger.
    StopAutoScroll();
    // A finger on the list takes over from a move under way.
    StopMove();
}

void UIScrollRectController::OnDrag(const engine::PointerEventData& e) {
    currentDragPosition = e.position;
    if (!mScrollRect) return;
    // The axis is chosen once per drag, at the first real movement, and then stays. A first
    // movement of (6, 4) is horizontal; a tie such as (5, 5) goes to vertical.
    if (!isReady && currentDragPosition != beginDragPosition) {
        const float dx = std::fabs(currentDragPosition.x - beginDragPosition.x);
        const float dy = std::fabs(currentDragPosition.y - beginDragPosition.y);
        if (dx > dy) {
            SwitchToHorizontal();
        } else {
            SwitchToVertical();
        }
        isReady = true;
        mScrollRect->decelerationRate = decelerationRate;
        // Forwarded only now and not from OnBeginDrag, so that the rect starts the drag with the
        // right content.
        mScrollRect->BeginDrag(e);
    }
    if (isReady) mScrollRect->Drag(e);
}

void UIScrollRectController::OnEndDrag(const engine::PointerEventData& e) {
    if (isReady && mScrollRect) {
        mScrollRect->EndDrag(e);
        if (mScrollRect->horizontal && !mScrollRect->vertical && horizontalScrollPage) {
            // Inertia is switched off, as it would pull against the snap that follows.
            mScrollRect->decelerationRate = 0;
            int target = currentPageIndex;
            // Only the direction counts, not the distance: a finger that ends left of its start
            // goes to the next page, right of it to the previous. Ending at the same x returns to
            // the current page.
            if (currentDragPosition.x < beginDragPosition.x) {
                target = currentPageIndex + 1;
            } else if (currentDragPosition.x > beginDragPosition.x) {
                target = currentPageIndex - 1;
            }
            // The target may be -1 or pageNum at the ends; the call clamps it, so the strip
            // springs back to the edge page.
            LocateTargetHorizontalItem(target, 0, true, false);
            // Pages advance on their own again only where that was asked for: without an interval
            // the loop would take the snap over on the very next frame.
            if (autoScroll) {
                autoScrollCoroutine.Stop();
                autoScrollCoroutine = StartCoroutine(AutoScrollLoop());
            }
        }
    }
    isReady = false;
    beginDragPosition = {};
    currentDragPosition = {};
}

void UIScrollRectController::OnScroll(const engine::PointerEventData& e) {
    if (!mScrollRect || !verticalScroll) return;
    StopMove();
    // The wheel moves only the current page's list, so the axis is set without looking at any
    // movement.
    SwitchToVertical();
    mScrollRect->decelerationRate = decelerationRate;
    mScrollRect->Scroll(e);
}

// --- Moves ---------------------------------------------------------------------------------------

void UIScrollRectController::LocateTargetHorizontalItem(int index, int preItemNum, bool playAnim, bool longer) {
    if (!horizontalScrollArea) return;
    SwitchToHorizontal();
    // Clamped to the existing pages: with 5 pages, 7 becomes 4 and -1 becomes 0. With no pages the
    // outer max still gives 0.
    const int idx = index < 0 ? 0 : std::max(0, std::min(index, pageNum - 1));
    const int pre = preItemNum < 0 ? 0 : std::min(idx, preItemNum);
    // preItemNum leaves that many pages in view before the target. With 5 pages of width 720 and
    // an equal view, index 3 with 1 before it gives 2 * 720 = 1440, within the limit of 2880.
    float offset = static_cast<float>(pre > 0 && idx > 0 ? idx - pre : idx) * pageSampleX;
    // Never past the last page, and never before the first when the pages are narrower than the view.
    offset = std::max(0.f, std::min(offset, horizontalScrollArea->size().x - viewPortX));
    // The strip moves left to reveal later pages, so its position is the negative offset.
    const float target = -offset;
    // Ends the move in progress before the start position is read; two running moves would both
    // write the position.
    StopMove();
    if (playAnim) {
        mMove = StartCoroutine(SteppedMove(true, horizontalScrollArea->anchoredPosition().x, target, longer));
    } else {
        horizontalScrollArea->SetAnchoredPosition({target, horizontalScrollArea->anchoredPosition().y});
    }
    // Set at once and not when the animation ends, so a new swipe during the move counts from the
    // page being approached. The titles and indicators follow at the end of SteppedMove.
    currentPageIndex = idx;
}

void UIScrollRectController::LocateTargetVerticalItem(int index, int preItemNum, bool playAnim, bool longer) {
    SwitchToVertical();
    Transform* page = CurrentPage();
    if (!page) return;
    const int row = std::max(index, 0);
    const int pre = preItemNum < 0 ? 0 : std::min(row, preItemNum);
    // One row takes its height plus the spacing. With height 100 and spacing 10, index 10 with 2
    // rows before it gives 8 * 110 = 880; index 1 with 3 before it is cut to 1 and gives 0. The
    // offset is positive because the list moves up.
    float offset =
        static_cast<float>(index <= 0 || pre == 0 ? row : row - pre) * (verticalItemHeight + verticalitemHeightSpacing);
    // Never past the end of the list, and never above its top when the list is shorter than the view.
    offset = std::max(0.f, std::min(offset, page->size().y - viewPortY));
    StopMove();
    if (playAnim) {
        mMove = StartCoroutine(SteppedMove(false, page->anchoredPosition().y, offset, longer));
    } else {
        page->SetAnchoredPosition({page->anchoredPosition().x, offset});
        // Placed directly, without steps that would refresh the items, so their visibility is
        // updated here.
        SetVerticalItemsVisible();
    }
}

engine::Routine UIScrollRectController::SteppedMove(bool horizontalMove, float from, float to, bool longer) {
    co_await engine::NextFrame{};
    // Two steps run per frame, so the short move of 10 steps spreads over 5 frames and the longer
    // one of 25 over 13.
    const int times = longer ? 25 : 10;
    for (int i = 1; i <= times; ++i) {
        // The last step takes the target itself, so rounding cannot leave the page slightly off.
        // From 0 to -720 in 10 steps, each step moves by -72.
        const float value = i == times ? to : from + static_cast<float>(i) * (to - from) / static_cast<float>(times);
        if (horizontalMove) {
            if (horizontalScrollArea)
                horizontalScrollArea->SetAnchoredPosition({value, horizontalScrollArea->anchoredPosition().y});
        } else if (Transform* page = CurrentPage()) {
            page->SetAnchoredPosition({page->anchoredPosition().x, value});
            SetVerticalItemsVisible();
        }
        if (i % 2 == 0) co_await engine::NextFrame{};
    }
    // Done last, so the highlighted title and indicator change when the page has arrived. A move
    // stopped on the way does not get here.
    if (horizontalMove) RefreshTitlesAndToggles();
}

// --- Visibility ----------------------------------------------------------------------------------

void UIScrollRectController::SetVerticalItemsVisible() {
    // One pass, at once; the update counts as running until the next frame.
    verticalItemVisibleCoroutine = engine::Time::frameCount + 1;
    Transform* page = CurrentPage();
    if (!page) return;
    const float pageY = page->anchoredPosition().y;
    const float above = verticalItemHeight * 0.5f;
    // The limits reach half an item beyond the view, plus the spacing at the bottom. With height
    // 100, spacing 10 and a view of 500, an item is in view while its y lies strictly between -560
    // and 50.
    const float below = -(verticalitemHeightSpacing + viewPortY + verticalItemHeight * 0.5f);
    for (Transform* child : page->children()) {
        UIItem* item = child->gameObject()->GetComponent<UIItem>();
        if (!item) continue;
        // The child's place in the page plus the page's scroll: an item at -300 on a page scrolled
        // to 400 gives 100, above the limit of 50 in that example, so it is told to hide.
        const float y = child->anchoredPosition().y + pageY;
        item->UpdateState(y < above && y > below);
    }
}

// --- Pages, titles and indicators ----------------------------------------------------------------

void UIScrollRectController::SetMaxPageNum(int num) {
    pageNum = num;
    if (pageSample) {
        pageSample->SetAnchoredPosition({0, 0});
        if (pages.empty()) pages.push_back(pageSample);
        // Only the missing pages are made, so calling this again with a larger number adds to the
        // list, and a smaller number removes nothing.
        for (int i = static_cast<int>(pages.size()); i < num; ++i) {
            engine::GameObject* copy =
                pageTemplate.empty() ? nullptr : engine::Instantiate(pageTemplate, pageSample->parent());
            if (!copy) {
                engine::Debug::LogWarning("UIScrollRectController: no template for page " + std::to_string(i));
                break;
            }
            copy->transform()->SetAnchoredPosition({static_cast<float>(i) * pageSampleX, 0});
            pages.push_back(copy->transform());
        }
    }
    if (horizontalScrollArea) {
        // The strip's width is what LocateTargetHorizontalItem clamps against, so it must follow
        // the page count.
        horizontalScrollArea->SetSizeDelta(
            {static_cast<float>(num) * pageSampleX, horizontalScrollArea->sizeDelta().y});
    }
    // One routine fills both lists; pick turns the new object into what the list stores, a Text
    // for titles and a Transform for toggles. An empty template path adds nothing.
    const auto copies = [num](auto& list, const std::string& path, Transform* sample, auto pick) {
        if (!sample) return;
        for (int i = static_cast<int>(list.size()); i < num; ++i) {
            engine::GameObject* copy = path.empty() ? nullptr : engine::Instantiate(path, sample->parent());
            if (!copy) break;
            list.push_back(pick(copy));
        }
    };
    copies(titles, titleTemplate, titleSample ? titleSample->transform() : nullptr,
           [](engine::GameObject* go) { return go->GetComponent<engine::Text>(); });
    copies(toggles, toggleTemplate, toggleSample, [](engine::GameObject* go) { return go->transform(); });
    // Both calls read pageNum and the lists, so they come after everything above has been filled.
    LayOutToggles();
    RefreshTitlesAndToggles();
}

void UIScrollRectController::SetPageNum(int num) {
    pageNum = num;
    // Pages beyond the count are hidden and kept, so a later, larger count can show them again
    // without new copies.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->gameObject()->SetActive(static_cast<int>(i) < num);
    if (horizontalScrollArea) {
        horizontalScrollArea->SetSizeDelta(
            {static_cast<float>(num) * pageSampleX, horizontalScrollArea->sizeDelta().y});
    }
    LayOutToggles();
    RefreshTitlesAndToggles();
}

void UIScrollRectController::RemovePage(Transform* page) {
    const auto it = std::find(pages.begin(), pages.end(), page);
    if (it == pages.end()) return;
    page->gameObject()->SetActive(false);
    // The page moves to the end of the list instead of being destroyed, which keeps the pages in
    // use at the front. Removing B from A B C D gives A C D B; all are placed anew by index, and
    // SetPageNum(3) then leaves B hidden.
    pages.erase(it);
    pages.push_back(page);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetAnchoredPosition({static_cast<float>(i) * pageSampleX, 0});
    }
    SetPageNum(pageNum - 1);
    RefreshTitlesAndToggles();
}

int UIScrollRectController::IndicatorPadding(int num, float w, float layoutWidth) {
    const float n = static_cast<float>(num);
    // Each indicator counts as 1.5 widths, with gaps of 0.2 widths between them. Three of width 20
    // take 90 + 8 = 98, so a layout of 400 leaves 302 and a padding of 151 on each side. The
    // remainder is cut to a whole number before halving, and it is negative when the indicators
    // are wider than the layout.
    return static_cast<int>(layoutWidth - (n * 1.5f * w + (n - 1) * 0.2f * w)) / 2;
}

void UIScrollRectController::LayOutToggles() {
    if (!togglesLayout || !toggleSample) return;
    const int pad = IndicatorPadding(pageNum, toggleSample->size().x, togglesLayout->transform()->size().x);
    togglesLayout->padding.left = static_cast<float>(pad);
    togglesLayout->padding.right = static_cast<float>(pad);
}

void UIScrollRectController::RefreshTitlesAndToggles() {
    // All titles go off first, so at most one shows, and none when the current page has no title.
    for (engine::Text* title : titles) title->gameObject()->SetActive(false);
    if (currentPageIndex >= 0 && currentPageIndex < static_cast<int>(titles.size()))
        titles[static_cast<std::size_t>(currentPageIndex)]->gameObject()->SetActive(true);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        Transform* toggle = toggles[i];
        toggle->gameObject()->SetActive(static_cast<int>(i) < pageNum);
        // The first child is the highlight mark, shown on the current page's indicator only.
        if (toggle->childCount() > 0)
            toggle->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) == currentPageIndex);
    }
}

// --- Automatic page moves ------------------------------------------------------------------------

void UIScrollRectController::StartAutoScroll(float time) {
    autoScroll = true;
    autoScrollTime = time;
    autoScrollOrder = true;
    // The old loop is stopped first, so a second call changes the interval without leaving two
    // loops turning pages.
    autoScrollCoroutine.Stop();
    autoScrollCoroutine = StartCoroutine(AutoScrollLoop());
}

void UIScrollRectController::StopAutoScroll() {
    // autoScroll stays true, which lets OnEndDrag start the loop again after a page swipe.
    if (autoScrollCoroutine.IsRunning()) autoScrollCoroutine.Stop();
}

engine::Routine UIScrollRectController::AutoScrollLoop() {
    for (;;) {
        if (autoScrollTime > 0) {
            co_await engine::WaitForSeconds{autoScrollTime};
        } else {
            co_await engine::NextFrame{};
        }
        // The direction turns at either end, so three pages run 0, 1, 2, 1, 0, 1. With a single
        // page it flips every round, and the clamp keeps the index at 0.
        if (autoScrollOrder && currentPageIndex + 1 >= pageNum) {
            autoScrollOrder = false;
        } else if (!autoScrollOrder && currentPageIndex - 1 < 0) {
            autoScrollOrder = true;
        }
        if (mScrollRect) mScrollRect->decelerationRate = 0;
        // This replaces only the move in mMove and leaves the loop itself running, so it can call
        // this each round.
        LocateTargetHorizontalItem(currentPageIndex + (autoScrollOrder ? 1 : -1), 0, true, true);
    }
}
