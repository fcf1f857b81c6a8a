// The calendar screen, the entrance of the daily challenge: one month at a time of the last twelve,
// with its year, paged back and forth (an arrow that cannot page further stands under its mask), a
// day picked and its level played. It copies the calendar's pages once, when it is built at start-up.
#pragma once

#include <string>
#include <vector>

#include "game/ui/UIDialog.h"

namespace engine {
class Text;
}
class UIDailyChallengeCalendarMonthItem;

class UIDailyChallenge : public UIDialog {
public:
    engine::Text* mCoin = nullptr;
    engine::Text* mCalendarMonth = nullptr;
    engine::Text* mCalendarYear = nullptr;  // the page's year, beside its month name
    // The greyed arrows that stand over the paging arrows (taking the tap) on the first and last page.
    engine::GameObject* mLastPageMask = nullptr;
    engine::GameObject* mNextPageMask = nullptr;
    UIDailyChallengeCalendarMonthItem* mCalendarMonthItem = nullptr;
    std::vector<int> mCalendarYears;
    std::vector<int> mCalendarMonths;
    int mCurrentCalendarPage = 0;
    std::vector<std::string> mCalendarMonthNames;

    void InitWidgets() override;
    void BeforeShow() override;

    void UpdateCalendar(int page);
    void LastPage();
    void NextPage();
    void PlayDailyChallenge(int page, int month, int day, int levelId);
    // The free-coins button.
    void WatchAds();
    void UpdateCoinsNum();
    // The back button and the back key: home again.
    void BackHome();
    void DoClose() override { BackHome(); }
};
