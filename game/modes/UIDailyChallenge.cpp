/*
 * Pages through the calendar's months and hands a picked day over to the daily game. InitWidgets
 * copies the calendar into parallel lists of years, months and month names, where one index is one
 * page. BeforeShow opens the page of today's month through UpdateCalendar, which the paging arrows
 * use too. A play press in the month grid comes back by callback to PlayDailyChallenge, which
 * stores the choice on UIControl and closes the calendar towards the game screen.
 */
#include "game/modes/UIDailyChallenge.h"

#include <string>

#include "common/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DataCalendarChallenge.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUser.h"
#include "game/modes/UIDailyChallengeCalendarMonthItem.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIControl.h"

void UIDailyChallenge::InitWidgets() {
    gameObject()->SetActive(true);
    const DataCalendarChallenge* calendar = DataCalendarChallenge::Instance();
    mCalendarYears.insert(mCalendarYears.end(), calendar->GetYears().begin(), calendar->GetYears().end());
    mCalendarMonths.insert(mCalendarMonths.end(), calendar->GetMonths().begin(), calendar->GetMonths().end());
    static const char* const kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // Names are pushed in the order of the months, so one page index fits both lists. Month 3
    // gives kNames[2], "March"; a number outside 1 to 12 gives an empty name instead of a read
    // past the table.
    for (int month : mCalendarMonths)
        mCalendarMonthNames.emplace_back(month >= 1 && month <= 12 ? kNames[month - 1] : "");
    if (mCalendarMonthItem) {
        // The cells must exist before a page is shown: the grid's UpdateData fills the cells it
        // finds and creates none.
        mCalendarMonthItem->CreateCalendarDateItems();
        // The callback reaches the screen through a Ref, so a press arriving after the screen is
        // gone finds null and does nothing.
        engine::Ref<UIDailyChallenge> self(this);
        mCalendarMonthItem->mClickPlayCallback = [self](int page, int month, int day, int levelId) {
            if (UIDailyChallenge* screen = self.Get()) screen->PlayDailyChallenge(page, month, day, levelId);
        };
    }
    UIDialog::InitWidgets();
}

void UIDailyChallenge::BeforeShow() {
    UpdateCoinsNum();
    const int month = engine::LocalDate::Today().month;
    // The month number alone finds the page, since twelve successive months hold no number twice.
    // Without a match the page stays as it was.
    for (std::size_t p = 0; p < mCalendarMonths.size(); ++p) {
        if (mCalendarMonths[p] == month) {
            mCurrentCalendarPage = static_cast<int>(p);
            break;
        }
    }
    UpdateCalendar(mCurrentCalendarPage);
}

void UIDailyChallenge::UpdateCalendar(int page) {
    if (page < 0 || page >= static_cast<int>(mCalendarMonths.size())) return;
    const auto p = static_cast<std::size_t>(page);
    if (mCalendarMonth) mCalendarMonth->text = mCalendarMonthNames[p];
    if (mCalendarYear) {
        const std::string year = std::to_string(mCalendarYears[p]);
        if (mCalendarYear->text != year) mCalendarYear->text = year;
    }
    if (mLastPageMask) mLastPageMask->SetActive(page == 0);
    if (mNextPageMask) mNextPageMask->SetActive(p + 1 == mCalendarMonths.size());
    if (mCalendarMonthItem) mCalendarMonthItem->UpdateData(page, mCalendarYears[p], mCalendarMonths[p]);
}

void UIDailyChallenge::LastPage() {
    if (mCurrentCalendarPage > 0) UpdateCalendar(--mCurrentCalendarPage);
}

void UIDailyChallenge::NextPage() {
    // Page 10 still steps to 11, the last index of twelve pages; on page 11 the press does
    // nothing.
    if (mCurrentCalendarPage <= 10) UpdateCalendar(++mCurrentCalendarPage);
}

void UIDailyChallenge::PlayDailyChallenge(int page, int month, int day, int levelId) {
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    control->mDailyChallengeCalendarPageIndex = page;
    control->mDailyChallengeMonth = month;
    control->mDailyChallengeDate = day;
    control->mDailyChallengeId = levelId;
    const std::vector<DataLevel> levels = DataLevelManager::Instance()->GetAllLevelData();
    // Level ids count from 1 and the table from 0: 5 March is level 2 * 30 + 5 = 65, read from
    // index 64. An id outside the table is logged and the calendar stays open.
    if (levelId < 1 || levelId > static_cast<int>(levels.size())) {
        engine::Debug::LogWarning("DailyLevelId = " + std::to_string(levelId) + " is not in the level table of " +
                                  std::to_string(levels.size()) + " levels");
        return;
    }
    control->mChallengeLevel = levels[static_cast<std::size_t>(levelId - 1)];
    UIDialog* game = control->DailyGameScreen();
    if (!game) {
        engine::Debug::LogWarning("no daily game screen to play level " + std::to_string(levelId) + " on");
        return;
    }
    // A second press while the calendar is already closing towards the game does nothing.
    if (sonDialog) return;
    // The game is set before Close, and a non-null sonDialog is also what turns a second press
    // away above.
    SetSonDialog(game);
    Close(true);
}

void UIDailyChallenge::WatchAds() { WatchGiftVideo(); }

void UIDailyChallenge::UpdateCoinsNum() {
    if (mCoin) mCoin->text = std::to_string(DataUser::Instance()->GetDataUser().coins);
}

void UIDailyChallenge::BackHome() { Close(true); }
