// One date cell of the calendar's grid: the day number and the looks of its state (come or not yet
// come, the 31st, complete, today or missed, selected). A tap selects or deselects it and tells the
// grid through its select callback.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class UIDailyChallengeCalendarDateItem : public engine::Component {
public:
    engine::GameObject* mContent = nullptr;
    engine::GameObject* mArrived = nullptr;
    engine::GameObject* mNotArrived = nullptr;
    engine::GameObject* mPlayableDay = nullptr;
    engine::GameObject* mUnplayableDay = nullptr;
    engine::GameObject* mFinishDay = nullptr;
    engine::GameObject* mUnfinishDay = nullptr;
    engine::GameObject* mPastDay = nullptr;
    engine::GameObject* mToday = nullptr;
    engine::GameObject* mSelected = nullptr;
    std::vector<engine::Text*> mText;
    int mCalendarPageIndex = 0;
    int mYear = 0;
    int mMonth = 0;
    int mDate = 0;
    bool mFinish = false;
    bool mSelect = false;
    bool isToday = false;
    std::function<void(bool, UIDailyChallengeCalendarDateItem*)> mSelectCallback;

    // A new cell from "Prefabs/UIDailyChallengeCalendarDateItem" under parent, at local position
    // zero and scale one; null when the template is missing (logged).
    static UIDailyChallengeCalendarDateItem* Create(engine::Transform* parent);

    void UpdateState(int page, int year, int month, int day, bool finish);
    // The cell's tap action.
    void Select();
    void CloseSelect();
    // Shows or hides the cell's content; the cell keeps its place in the grid.
    void SetActive(bool active);

    int GetCalendarPageIndex() const { return mCalendarPageIndex; }
    int GetYear() const { return mYear; }
    int GetMonth() const { return mMonth; }
    int GetDate() const { return mDate; }
    bool GetFinish() const { return mFinish; }
};
