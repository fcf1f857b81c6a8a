/*
 * Fills a fixed grid of reusable date cells for one month and runs the selection and its play
 * button. CreateCalendarDateItems must come first; UpdateData then rewrites the same cells on each
 * page change. A cell's tap arrives in UpdateSelectedPlay, which keeps the one selected day in
 * mSelectedPlayDate and shows the button that day calls for. Play opens that day at once or after
 * a rewarded video, and PlaySelected passes it on through mClickPlayCallback.
 */
#include "game/modes/UIDailyChallengeCalendarMonthItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/modes/UIDailyChallengeCalendarDateItem.h"
#include "game/modes/UIDailyChallengeCalendarWeekItem.h"
#include "game/ui/RewardedVideo.h"
#include "services/AnalyticsManager.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Labels and cells share one parent, so the seven labels are created first to stand ahead of the
// dates.
void UIDailyChallengeCalendarMonthItem::CreateCalendarDateItems() {
    static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (const char* name : kWeekdays) {
        if (UIDailyChallengeCalendarWeekItem* item = UIDailyChallengeCalendarWeekItem::Create(mDateItemParent)) {
            item->SetWeekText(name);
            mDateOfWeekItems.push_back(item);
        }
    }
    mDateOfMonthItems.reserve(kCells);
    for (int i = 0; i < kCells; ++i) {
        UIDailyChallengeCalendarDateItem* item = UIDailyChallengeCalendarDateItem::Create(mDateItemParent);
        // A missing template ends the loop early, leaving fewer than kCells cells; UpdateData goes
        // by the list's real size for that reason.
        if (!item) return;
        // The callback holds a plain this, so the grid has to outlive the taps on its cells.
        item->mSelectCallback = [this](bool select, UIDailyChallengeCalendarDateItem* cell) {
            UpdateSelectedPlay(select, cell);
        };
        mDateOfMonthItems.push_back(item);
    }
}

void UIDailyChallengeCalendarMonthItem::UpdateData(int page, int year, int month) {
    engine::Debug::Log(std::to_string(year) + "-" + std::to_string(month));
    // The selection is dropped before the cells are rewritten. Afterwards the same cell stands for
    // another day, and the deselect callback would report the wrong page and date.
    CloseSelectedPlay();
    const int blanks = engine::LocalDate::Weekday(year, month, 1);
    const int days = engine::LocalDate::DaysInMonth(year, month);
    const DataCalendarChallenge* calendar = DataCalendarChallenge::Instance();
    const int cells = static_cast<int>(mDateOfMonthItems.size());
    for (int i = 0; i < cells; ++i) {
        UIDailyChallengeCalendarDateItem* cell = mDateOfMonthItems[static_cast<std::size_t>(i)];
        // The first of the month falls in the cell numbered by its weekday, counting from Sunday
        // as 0. A 30-day month starting on a Wednesday has 3 blanks: cell 3 is day 1, cell 32 is
        // day 30, and the cells around them are hidden. The longest case, 6 blanks and 31 days,
        // needs 37 of the 42 cells.
        const int day = i - blanks + 1;
        if (day < 1 || day > days) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        cell->UpdateState(page, year, month, day, calendar && calendar->GetDateComplete(page, day));
    }
}

UIDailyChallengeCalendarMonthItem::PlayKind UIDailyChallengeCalendarMonthItem::KindOf(
    const UIDailyChallengeCalendarDateItem& item) {
    // Completion is tested before the date, so today's level, once complete, gives Replay and not
    // Today.
    if (item.mFinish) return PlayKind::Replay;
    return item.isToday ? PlayKind::Today : PlayKind::Video;
}

void UIDailyChallengeCalendarMonthItem::ShowPlayButton(PlayKind kind, bool masked) {
    const struct {
        PlayKind kind;
        engine::GameObject* button;
        engine::GameObject* mask;
    } buttons[] = {{PlayKind::Today, mPlayButton, mPlayButtonMask},
                   {PlayKind::Video, mVideoPlayButton, mVideoPlayButtonMask},
                   {PlayKind::Replay, mReplayButton, mReplayButtonMask}};
    for (const auto& b : buttons) {
        Show(b.button, b.kind == kind);
        // A mask goes with its button: the three stand in one place, so a mask left over a hidden
        // button would cover the one shown and take its tap.
        Show(b.mask, b.kind == kind && masked);
    }
}

void UIDailyChallengeCalendarMonthItem::UpdateSelectedPlay(bool select, UIDailyChallengeCalendarDateItem* item) {
    // The old selection is closed first, so when the choice moves from one day to another the
    // reward callback hears false for the old day and then true for the new one. A deselecting tap
    // ends right after this step.
    CloseSelectedPlay();
    if (!select || !item) return;
    mSelectedPlayDate = item;
    if (mSelectedPlayRewardCallback) mSelectedPlayRewardCallback(item->mCalendarPageIndex, item->mDate, true);
    ShowPlayButton(KindOf(*item), false);
}

void UIDailyChallengeCalendarMonthItem::CloseSelectedPlay() {
    UIDailyChallengeCalendarDateItem* item = mSelectedPlayDate;
    if (!item) return;
    item->CloseSelect();
    if (mSelectedPlayRewardCallback) mSelectedPlayRewardCallback(item->mCalendarPageIndex, item->mDate, false);
    // The button of the day just left stays visible under its mask, so the place is not empty
    // while no day is selected.
    ShowPlayButton(KindOf(*item), true);
    mSelectedPlayDate = nullptr;
}

void UIDailyChallengeCalendarMonthItem::Play() {
    UIDailyChallengeCalendarDateItem* item = mSelectedPlayDate;
    // The masks keep the buttons from a press with no day selected; a press that gets through does nothing.
    if (!item) return;
    const std::string day =
        std::to_string(item->mYear) + "-" + std::to_string(item->mMonth) + "-" + std::to_string(item->mDate);
    engine::Debug::Log("mSelectedPlayDate = " + day);
    if (item->isToday || item->mFinish) {
        PlaySelected();
    } else {
        // A missed day is played after a rewarded video.
        engine::Ref<UIDailyChallengeCalendarMonthItem> self(this);
        // The video may end after the grid is gone, hence the Ref. PlaySelected looks the
        // selection up again at that moment and does nothing if there is none.
        WatchVideoToPay([self] {
            if (UIDailyChallengeCalendarMonthItem* grid = self.Get()) grid->PlaySelected();
        });
    }
    // Reported at the press, whether the day opens now or after its video.
    AnalyticsManager::Instance()->OnEvent("PlayDailyChallenge", day);
    AnalyticsManager::Instance()->OnEvent("GameModePlayTimes", "PlayDailyChallenge");
}

void UIDailyChallengeCalendarMonthItem::PlaySelected() {
    UIDailyChallengeCalendarDateItem* item = mSelectedPlayDate;
    if (!item) return;
    const int id = LevelId(item->mMonth, item->mDate);
    engine::Debug::Log("DailyLevelId = " + std::to_string(id));
    if (mClickPlayCallback) mClickPlayCallback(item->mCalendarPageIndex, item->mMonth, item->mDate, id);
}
