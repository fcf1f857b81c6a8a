// Lets the one-shot mode play itself through the scripted input, level after level: once the level
// has come down it drags from the middle of the screen along the level's best aim (as the level tool
// found it, "Level/LevelAim_100", one angle a level) give or take a little, releases, calls the balls
// down when the volley runs long, waits for the result and, once the bar has rolled, goes on to the
// next level. It closes a full-window ad once it
// has run to its end and agrees to the consent question.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class UIGameOneShot;

class OneShotAutoPlayer : public engine::Component {
public:
    static constexpr const char* AimResource = "LevelAim_100";
    // Degrees either side of the best aim.
    float noiseDegrees = 1.5f;
    // Seconds the level must have stood still before the drag (the entry move takes 0.5 s).
    float settleSeconds = 1.0f;
    float dragPixels = 160;
    int dragFrames = 4;
    // Seconds after a tap before the next look (a pop-up's animation takes about half of that).
    float tapSettleSeconds = 0.6f;
    // Seconds of flight after which the volley has run long and the balls are called down.
    float ballsDownSeconds = 60;

    int levelsPlayed() const { return mLevels; }
    int ballsCalledDown() const { return mBallsDown; }

    void Awake() override;
    void Update() override;

    // The best aim of a level, degrees counter-clockwise from +x; straight up when none is known.
    float BestAngle(int levelIndex) const;

private:
    enum class State { Waiting, Flying };

    State mState = State::Waiting;
    float mIdleSeconds = 0;
    int mLevels = 0;
    float mFlightSeconds = 0;
    bool mCalledDown = false;
    int mBallsDown = 0;
    float mTapWait = 0;
    std::vector<std::string> mAims;
};
