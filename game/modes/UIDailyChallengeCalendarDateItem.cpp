/*
 * Turns a date into the looks of one calendar cell. UpdateState works from the outer looks inwards
 * and returns early for days to come and for the 31st, leaving the inner looks as they were, so a
 * reader must check the outer ones too. Select toggles and tells the grid, while CloseSelect
 * clears silently.
 */
#include "game/modes/UIDailyChallengeCalendarDateItem.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/LocalDate.h"
#include "engine/ui/Text.h"
#include "game/modes/PlacedTemplate.h"

namespace {

void Show(engine::GameObject* look, bool shown) {
    if (look) look->SetActive(shown);
}

}  // namespace

UIDailyChallengeCalendarDateItem* UIDailyChallengeCalendarDateItem::Create(engine::Transform* parent) {
    return CreatePlaced<UIDailyChallengeCalendarDateItem>("Prefabs/UIDailyChallengeCalendarDateItem", parent);
}

void UIDailyChallengeCalendarDateItem::UpdateState(int page, int year, int month, int day, bool finish) {
    mCalendarPageIndex = page;
    mYear = year;
    mMonth = month;
    mDate = day;
    mFinish = finish;
    // Cells are reused from page to page. Clearing first also makes the Select call at the end
    // turn today on; on a cell still selected it would turn it off.
    CloseSelect();
    // Two digits at most: the text stays in its small-string buffer, so showing a page allocates nothing.
    char number[4];
    std::snprintf(number, sizeof number, "%d", day);
    for (engine::Text* text : mText) {
        if (text->text != number) text->text = number;
    }

    const engine::LocalDate today = engine::LocalDate::Today();
    // Whole day numbers compare correctly across month and year ends: 31 January and 1 February
    // differ by 1.
    const long long date = engine::LocalDate::DaysSinceEpoch(year, month, day);
    const long long now = today.DaysSinceEpoch();
    isToday = date == now;
    if (date > now) {
        Show(mArrived, false);
        Show(mNotArrived, true);
        return;
    }
    Show(mArrived, true);
    Show(mNotArrived, false);
    // This comes before the today check, so a 31st is not selected by itself even when it is
    // today.
    if (day == 31) {
        Show(mPlayableDay, false);
        Show(mUnplayableDay, true);
        return;
    }
    Show(mPlayableDay, true);
    Show(mUnplayableDay, false);
    Show(mFinishDay, finish);
    Show(mUnfinishDay, !finish);
    // A finished day leaves the past and today looks untouched.
    if (!finish) {
        Show(mPastDay, !isToday);
        Show(mToday, isToday);
    }
    if (isToday) Select();
}

void UIDailyChallengeCalendarDateItem::Select() {
    mSelect = !mSelect;
    Show(mSelected, mSelect);
    // Called last, so the grid sees the cell with its flag and look already changed.
    if (mSelectCallback) mSelectCallback(mSelect, this);
}

void UIDailyChallengeCalendarDateItem::CloseSelect() {
    mSelect = false;
    Show(mSelected, false);
}

void UIDailyChallengeCalendarDateItem::SetActive(bool active) { Show(mContent, active); }
