// A small pager for a horizontal scroll view: between drags it eases the view towards the page it
// aims at, and a drag's end aims at the next or previous page once the drag went far enough. One
// indicator per page shows which page it aims at.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class ScrollPage : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::ScrollRect* rect = nullptr;
    std::vector<float> pages;  // the normalised horizontal position of each page
    std::vector<engine::GameObject*> ui_Point;
    float smooting = 8;
    float targethorizontal = 0;
    bool isDrag = false;
    float startime = 0;
    float delay = 0.1f;
    std::vector<engine::GameObject*> ui_Toggle;

    void Start() override;
    void Update() override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void SetCurrentPage(int index);

private:
    void UpdatePages();
    bool CanMove(float d) const;
    int TargetIndex() const;
};
