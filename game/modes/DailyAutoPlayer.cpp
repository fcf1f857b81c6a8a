/*
 * Supplies the daily mode's game state and aim to the self-playing base, and answers the screens
 * that appear between games. Pop-ups are looked at in a fixed order: win, lose, unavailable video,
 * then the overlays that are only waited out, and last the calendar. The calendar takes two looks
 * per day, one to select it and one to press its play button. mTried remembers the days pressed in
 * this round, and mShownSeconds delays the presses on the pop-ups.
 */
#include "game/modes/DailyAutoPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIDailyChallengeCalendarDateItem.h"
#include "game/modes/UIDailyChallengeCalendarMonthItem.h"
#include "game/modes/UIDailyChallengeLose.h"
#include "game/modes/UIDailyChallengeWin.h"
#include "game/modes/UIGameChallenge.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UITipVideoOpen.h"
#include "game/ui/UITipVideoUnavailable.h"

namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

// A day of the shown month that can be picked: it has come, and it is not the 31st.
bool Playable(const UIDailyChallengeCalendarDateItem& cell) {
    return Shown(cell.mContent) && Shown(cell.mArrived) && Shown(cell.mPlayableDay);
}

// Day 14 of page 3 becomes 314; days stay below 100, so two pages cannot share a key.
int Key(const UIDailyChallengeCalendarDateItem& cell) { return cell.GetCalendarPageIndex() * 100 + cell.GetDate(); }

}  // namespace

AutoPlayer::ShownGame DailyAutoPlayer::GameOf(UIControl& control) const {
    UIGameChallenge* game = control.uiGameChallenge;
    // An empty result means no game to play, which also covers a game already won.
    if (!game || !game->IsShow() || game->mFinishedGame) return {};
    return {game, game->mPlayer, game->gameOverFloorIndex != -1};
}

float DailyAutoPlayer::AimAngle(UIControl& control) {
    const UIGameChallenge* game = control.uiGameChallenge;
    const BoardChallenge* board = game ? game->mBoard : nullptr;
    return board ? AimTowards(board->mBrickParent, board->mGrid.mAllBricks, game->mPlayer) : 90;
}

bool DailyAutoPlayer::Read(bool shown) {
    // One timer serves the win, lose and tip pop-ups, and a frame in which the pop-up is not shown
    // sets it back to 0. At 60 frames a second the press comes after about 60 calls.
    mShownSeconds = shown ? mShownSeconds + engine::Time::deltaTime : 0;
    return mShownSeconds >= kReadSeconds;
}

bool DailyAutoPlayer::HandleModeScreens(UIControl& control) {
    const UIGameChallenge* game = control.uiGameChallenge;
    if (UIDailyChallengeWin* win = game ? game->uiDailyChallengeWin.Get() : nullptr) {
        // This runs again on every look while the pop-up stays, so the win is counted only when it
        // is a different one from the last.
        if (win != mCountedWin.Get()) {
            mCountedWin = win;
            ++mDaysWon;
        }
        if (Read(win->IsShow())) Tap(*win, "Panel/GetReward");
        // Holds the game even before the pop-up may be pressed, so no drag starts behind it.
        return true;
    }
    if (UIDailyChallengeLose* lose = game ? game->uiDailyChallengeLose.Get() : nullptr) {
        if (Read(lose->IsShow())) Tap(*lose, "Panel/Retry");
        return true;
    }
    if (UITipVideoUnavailable* tip = control.uiVideoUnavailable.Get()) {
        if (Read(tip->IsShow())) Tap(*tip, "Panel/OK");
        return true;
    }
    mShownSeconds = 0;
    // Neither is tapped here; the bot just waits until they are gone.
    if (control.uiVideoOpen || control.uiOneMoreChance) return true;
    UIDailyChallenge* calendar = control.uiDailyChallenge;
    if (calendar && calendar->IsShow()) {
        // A dialog floating over the calendar stops the picking but still holds the game.
        if (calendar->floatSonDialog.empty()) PickAndPlay(*calendar);
        return true;
    }
    return false;
}

void DailyAutoPlayer::PickAndPlay(UIDailyChallenge& calendar) {
    UIDailyChallengeCalendarMonthItem* grid = calendar.mCalendarMonthItem;
    if (!grid) return;
    if (const UIDailyChallengeCalendarDateItem* selected = grid->mSelectedPlayDate;
        selected && !mTried.contains(Key(*selected))) {
        // The one play button the selected day shows without its mask.
        const std::pair<engine::GameObject*, engine::GameObject*> buttons[] = {
            {grid->mPlayButton, grid->mPlayButtonMask},
            {grid->mVideoPlayButton, grid->mVideoPlayButtonMask},
            {grid->mReplayButton, grid->mReplayButtonMask}};
        for (const auto& [button, mask] : buttons) {
            if (!Shown(button) || Shown(mask)) continue;
            // Marked before the tap, so a day whose game or video never starts is not chosen again
            // in this round.
            mTried.insert(Key(*selected));
            TapAt(*button->transform());
            return;
        }
        return;
    }
    std::vector<UIDailyChallengeCalendarDateItem*> days;
    const UIDailyChallengeCalendarDateItem* today = nullptr;
    for (UIDailyChallengeCalendarDateItem* cell : grid->mDateOfMonthItems) {
        if (!cell || !Playable(*cell)) continue;
        if (cell->isToday) today = cell;
        days.push_back(cell);
    }
    // Today first, then the days before it, the latest first.
    std::sort(days.begin(), days.end(), [&](const auto* a, const auto* b) {
        // With days 3, 9 and 12 playable and 12 today, the order is 12, 9, 3. When the shown month
        // does not hold today, the pointer is null and only the date decides.
        if ((a == today) != (b == today)) return a == today;
        return a->GetDate() > b->GetDate();
    });
    for (UIDailyChallengeCalendarDateItem* cell : days) {
        if (mTried.contains(Key(*cell)) || cell == grid->mSelectedPlayDate) continue;
        // This only selects the day; it is not marked as tried, so a later look finds it selected
        // and presses its button.
        TapAt(*cell->mPlayableDay->transform());
        return;
    }
    // Every day has had its turn: a new round over the month.
    mTried.clear();
}
