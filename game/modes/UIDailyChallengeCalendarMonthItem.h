// The calendar's month grid: seven weekday labels and 42 date cells (six weeks from Sunday), the
// selected day, and the three play buttons (free for today, after a video for a missed day, replay
// for a complete day) with the masks that stand over them while no day is selected.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIDailyChallengeCalendarDateItem;
class UIDailyChallengeCalendarWeekItem;

class UIDailyChallengeCalendarMonthItem : public engine::Component {
public:
    static constexpr int kCells = 42;

    engine::Transform* mDateItemParent = nullptr;
    engine::GameObject* mPlayButton = nullptr;
    engine::GameObject* mPlayButtonMask = nullptr;
    engine::GameObject* mVideoPlayButton = nullptr;
    engine::GameObject* mVideoPlayButtonMask = nullptr;
    engine::GameObject* mReplayButton = nullptr;
    engine::GameObject* mReplayButtonMask = nullptr;
    std::vector<UIDailyChallengeCalendarWeekItem*> mDateOfWeekItems;
    std::vector<UIDailyChallengeCalendarDateItem*> mDateOfMonthItems;
    UIDailyChallengeCalendarDateItem* mSelectedPlayDate = nullptr;
    // Given the page, the day and whether it is selected, on every selection change.
    std::function<void(int, int, bool)> mSelectedPlayRewardCallback;
    // Given the page, the month, the day and the level id.
    std::function<void(int, int, int, int)> mClickPlayCallback;

    void CreateCalendarDateItems();
    void UpdateData(int page, int year, int month);
    void UpdateSelectedPlay(bool select, UIDailyChallengeCalendarDateItem* item);
    void CloseSelectedPlay();
    // The action of the three play buttons, for the selected day.
    void Play();

    // The level of a day: (month - 1) * 30 + day.
    static int LevelId(int month, int day) { return (month - 1) * 30 + day; }

private:
    // The play button a day calls for: free today, after a video for a missed day, replay once complete.
    enum class PlayKind { Today, Video, Replay };
    static PlayKind KindOf(const UIDailyChallengeCalendarDateItem& item);
    // Shows the one button of kind, under its mask when masked; hides the other two and their masks.
    void ShowPlayButton(PlayKind kind, bool masked);
    void PlaySelected();
};
