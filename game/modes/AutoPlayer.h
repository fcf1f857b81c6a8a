// Lets the endless game play itself through the scripted input, as a player would: it waits until
// the launcher can aim and the board has settled, drags from the middle of the screen towards the
// lowest bricks or an extra ball with a loose hand (up to 25 degrees off), releases, speeds the volley up when the
// button is offered, and goes again. Around the game it never pays: from home it picks the endless game, puts the guide
// away, lets the one-more-chance countdown run out, watches the continue pop-up's free video when
// one is ready and retries. It drives the
// soak tests and benchmarks and can be watched in a window.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class UIControl;
class UIGame;
class UIContinue;

class AutoPlayer : public engine::Component {
public:
    // Seconds the launcher must have been idle before the next drag (the board moves 0.5 s after a
    // volley and takes 0.5 s to come down).
    float settleSeconds = 1.1f;
    // Screen pixels of the drag, well past the aiming threshold.
    float dragPixels = 160;
    int dragFrames = 4;

    int volleysFired() const { return mVolleys; }
    int retries() const { return mRetries; }
    int videosWatched() const { return mVideos; }

    void Update() override;

    // The angle the bot aims at for this board: four times in ten towards an extra-ball pickup, else towards
    // a brick of the lowest row that holds one, straight up on an empty board. Degrees, counter-clockwise from +x.
    static float ChooseAngle(const UIGame& game);

private:
    enum class State { Waiting, Dragging, Flying };
    bool LauncherIdle(const UIGame& game) const;
    // Acts on the screens and pop-ups around the game; true while one of them holds the game.
    bool HandleScreens(UIControl& control);

    State mState = State::Waiting;
    float mIdleSeconds = 0;
    float mFlightSeconds = 0;
    int mDragStep = 0;
    engine::Vector2 mDragStart;
    engine::Vector2 mDragDirection;
    int mVolleys = 0;
    bool mClosingGuide = false;
    int mRetries = 0;
    int mVideos = 0;
    float mRatePromptSeconds = 0;
    engine::Ref<UIContinue> mVideoWatchedIn;  // the continue pop-up whose free video was watched
};
