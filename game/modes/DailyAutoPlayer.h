// Lets the daily challenge play itself through the scripted input: from home it opens the calendar,
// plays today's level (selected when the calendar opens) with a steadier hand than the endless bot,
// collects the win pop-up's coins and, back on the calendar, goes on to the other days of the month
// it may play: a complete day is replayed, a missed one asks for a rewarded video (when none can be
// shown, it puts the video-unavailable tip away and goes on to the next day). A lost game retries
// once the one-more-chance countdown has run out. Around the game it handles the ad overlays and
// the rating prompt as the endless bot does.
#pragma once

#include <set>

#include "engine/core/LifeToken.h"
#include "game/modes/AutoPlayer.h"

class UIDailyChallenge;
class UIDailyChallengeWin;

class DailyAutoPlayer : public AutoPlayer {
public:
    // Degrees either way the daily hand may miss.
    static constexpr float kDailyAimNoise = 8;
    // Seconds a pop-up is looked at before its button is pressed.
    static constexpr float kReadSeconds = 1.0f;

    DailyAutoPlayer() { aimNoiseDegrees = kDailyAimNoise; }

    int daysWon() const { return mDaysWon; }
    int daysTried() const { return static_cast<int>(mTried.size()); }

protected:
    ShownGame GameOf(UIControl& control) const override;
    float AimAngle(UIControl& control) override;
    std::string_view HomeButton() const override { return "Content/ShowDailyChallenge"; }
    bool HandleModeScreens(UIControl& control) override;

private:
    // On the calendar: plays the selected day when it has not been tried yet, else selects the next
    // day to try (today first, then the days before it, the latest first).
    void PickAndPlay(UIDailyChallenge& calendar);
    // True once a pop-up has been shown for kReadSeconds.
    bool Read(bool shown);

    std::set<int> mTried;  // page * 100 + day, in this round over the month
    int mDaysWon = 0;
    engine::Ref<UIDailyChallengeWin> mCountedWin;
    float mShownSeconds = 0;
};
