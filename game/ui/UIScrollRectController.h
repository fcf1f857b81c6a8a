// Turns a scroll view into a paged list: a horizontal strip of pages, each page a vertical list of
// item rows. Each drag is decided once as a page swipe (snapped to whole pages) or a list scroll;
// pages and rows are reached on request with a short stepped move (two steps per frame); each page
// keeps a title and an indicator dot; pages can advance on their own; and, for vertical lists, items
// outside the viewport are told to hide. It takes the drag and wheel events of its scroll view's
// object, so the scroll view itself leaves pointer drags to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class HorizontalLayoutGroup;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class UIScrollRectController : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IScrollHandler {
public:
    engine::ScrollRect* mScrollRect = nullptr;
    float decelerationRate = 0.168f;
    engine::Transform* viewPort = nullptr;
    float viewPortX = 0, viewPortY = 0;
    engine::Text* titleSample = nullptr;
    std::vector<engine::Text*> titles;
    engine::Transform* horizontalScrollArea = nullptr;
    engine::Transform* pageSample = nullptr;
    float pageSampleX = 0, pageSampleY = 0;
    std::vector<engine::Transform*> pages;
    int pageNum = 0;
    engine::HorizontalLayoutGroup* togglesLayout = nullptr;
    engine::Transform* toggleSample = nullptr;
    std::vector<engine::Transform*> toggles;
    bool verticalScroll = false;
    bool horizontalScrollPage = false;
    float verticalItemHeight = 0;
    float verticalitemHeightSpacing = 0;
    // The running visibility update: the frame on which it ends, -1 when none runs. It is a frame
    // mark rather than a routine so that scrolling starts nothing on the heap.
    std::int64_t verticalItemVisibleCoroutine = -1;
    int currentPageIndex = 0;
    bool autoScroll = false;
    float autoScrollTime = 0;
    bool autoScrollOrder = true;
    engine::RoutineHandle autoScrollCoroutine;
    bool isReady = false;
    engine::Vector2 beginDragPosition;
    engine::Vector2 currentDragPosition;

    // Templates the extra pages, titles and indicators of SetMaxPageNum are made from (the samples
    // are their first instances).
    std::string pageTemplate, titleTemplate, toggleTemplate;

    void Awake() override;

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    // The wheel scrolls the current page's list.
    void OnScroll(const engine::PointerEventData& e) override;

    void SetMaxPageNum(int num);
    void SetPageNum(int num);
    void RemovePage(engine::Transform* page);
    const std::vector<engine::Transform*>& GetPages() const { return pages; }

    void LocateTargetHorizontalItem(int index, int preItemNum, bool playAnim, bool longer);
    void LocateTargetVerticalItem(int index, int preItemNum, bool playAnim, bool longer);

    void StartAutoScroll(float time);
    void StopAutoScroll();

    // Shows the children of the current page that are in view and hides the others.
    void SetVerticalItemsVisible();
    // Whether a stepped move is under way.
    bool IsMoving() const { return mMove.IsRunning(); }

    // The left and right padding that centres num indicators of width w in a layout of width L.
    static int IndicatorPadding(int num, float w, float layoutWidth);

private:
    void SwitchToHorizontal();
    void SwitchToVertical();
    engine::Transform* CurrentPage() const;
    void RefreshTitlesAndToggles();
    void LayOutToggles();
    engine::Routine SteppedMove(bool horizontalMove, float from, float to, bool longer);
    engine::Routine AutoScrollLoop();
    void StopMove();

    engine::RoutineHandle mMove;
};
