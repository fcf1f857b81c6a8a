// The calendar screen as authored: the title, the coin balance, the month with its paging arrows, the
// grid of weekday labels and date cells, and the three play buttons under it, wired to
// UIDailyChallenge; and the templates of the grid's cells.
#pragma once

namespace engine {
class Transform;
}
class UIDailyChallenge;

namespace calendar_screen {

UIDailyChallenge* Build(engine::Transform* canvas);
// "Prefabs/UIDailyChallengeCalendarWeekItem" and "Prefabs/UIDailyChallengeCalendarDateItem".
void RegisterCalendarItemPrefabs();

}  // namespace calendar_screen
