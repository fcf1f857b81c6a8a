// Lets the endless game play itself through the scripted input, as a player would: it waits until
// the launcher can aim and the board has settled, drags from the middle of the screen towards the
// lowest bricks or an extra ball with a loose hand (up to 25 degrees off), releases, speeds the volley up when the
// button is offered, calls the balls down when the volley runs long, and goes again. Around the game it never pays:
// from home it picks the endless game, puts the guide away, lets the one-more-chance countdown run out, watches the
// continue pop-up's free video when one is ready and retries. Every press is
// a tap or drag through the scripted input, so a recorded self-played game replays. It drives the
// soak tests and benchmarks and can be watched in a window.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class NewBrick;
class Player;
class UIControl;
class UIGame;
class UIContinue;
class NewAddBall;
class NewBrick;

class AutoPlayer : public engine::Component {
public:
    // Seconds the launcher must have been idle before the next drag (the board moves 0.5 s after a
    // volley and takes 0.5 s to come down).
    float settleSeconds = 1.1f;
    // Screen pixels of the drag, well past the aiming threshold.
    float dragPixels = 160;
    int dragFrames = 4;
    // Seconds after a tap on a screen's button before the next look at the screens (a pop-up's
    // open or close animation takes about half of that).
    float tapSettleSeconds = 0.6f;
    // Degrees either way the hand may miss the brick it aims at.
    float aimNoiseDegrees = 25;
    // Seconds of flight after which the volley has run long and the bot calls the balls down (a ball
    // bouncing in a pocket would otherwise hold the game for good).
    float ballsDownSeconds = 60;

    int volleysFired() const { return mVolleys; }
    int retries() const { return mRetries; }
    int videosWatched() const { return mVideos; }
    int ballsCalledDown() const { return mBallsDown; }

    void Update() override;

    // The angle the bot aims at for this board: two times in ten towards an extra-ball pickup, else towards
    // a brick of the lowest row that holds one, straight up on an empty board. Degrees, counter-clockwise from +x.
    float ChooseAngle(const UIGame& game);

    // The bot draws its aim from a generator of its own, so that the game's one generator (the floors,
    // the items) runs the same whether the bot or a replay of its recorded input plays.
    void SetSeed(std::uint32_t seed) { mRandom.seed(seed); }

protected:
    using BrickRows = std::vector<std::vector<engine::Ref<NewBrick>>>;
    // The mode's game screen while it is shown (null otherwise), its launcher, and whether a brick at
    // the dead line holds the game.
    struct ShownGame {
        engine::Component* screen = nullptr;
        Player* launcher = nullptr;
        bool over = false;
    };
    virtual ShownGame GameOf(UIControl& control) const;
    // Degrees counter-clockwise from +x for the next volley.
    virtual float AimAngle(UIControl& control);
    // The button on home that opens the bot's mode.
    virtual std::string_view HomeButton() const { return "Content/ShowGame"; }
    // Acts on the mode's own screens and pop-ups; true while one of them holds the game.
    virtual bool HandleModeScreens(UIControl& control);

    // Towards an extra ball two times in ten, else towards a brick of the lowest row of bricks that
    // holds one, with the loose hand; straight up when there is none.
    float AimTowards(const engine::Transform* brickParent, const BrickRows& bricks, const Player* player);
    // Taps the middle of the button at path under a screen (under a transform: the same); false when
    // there is no such button.
    bool Tap(const engine::Component& screen, std::string_view path);
    bool TapAt(const engine::Transform& target);
    float Range(float min, float max);  // [min, max)
    int Range(int min, int max);        // min .. max - 1

private:
    enum class State { Waiting, Dragging, Flying };
    static bool LauncherIdle(const ShownGame& game);
    // Acts on the screens and pop-ups around the game; true while one of them holds the game.
    bool HandleScreens(UIControl& control);

    State mState = State::Waiting;
    float mIdleSeconds = 0;
    float mFlightSeconds = 0;
    int mDragStep = 0;
    engine::Vector2 mDragStart;
    engine::Vector2 mDragDirection;
    int mVolleys = 0;
    std::mt19937 mRandom{7};
    float mTapWait = 0;
    bool mSpedUp = false;
    bool mCalledDown = false;
    int mBallsDown = 0;
    int mRetries = 0;
    int mVideos = 0;
    float mRatePromptSeconds = 0;
    engine::Ref<UIContinue> mVideoWatchedIn;  // the continue pop-up whose free video was watched
    // Room for the aim's look at the board, kept from one volley to the next.
    std::vector<NewAddBall*> mPickups;
    std::vector<NewBrick*> mLive;
};
