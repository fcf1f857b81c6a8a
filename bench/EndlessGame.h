// The real endless game for the benchmarks: the game scene over a temporary store, resumed from a
// saved board of full floors, drawn by the software renderer (offscreen at 720 x 1280, or into a
// presented window) or not drawn at all, and a volley whose balls are spread over the open part of the field, as they
// are a few seconds into a long volley. The bottom border sends no ball home, so the volley stays in flight.
#pragma once

#include <memory>

#include "DrawTarget.h"
#include "FrameProbe.h"
#include "engine/core/Scene.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Player.h"
#include "game/ui/UIControl.h"
#include "support/TempStore.h"

namespace bench {

struct EndlessSetup {
    int floors = 0;                             // full floors of bricks on the saved board (at most 7: a full board)
    bool bricks = true;                         // false: the floors are saved empty
    bool draw = true;                           // a renderer draws every frame
    DrawTarget target = DrawTarget::Offscreen;  // where it draws
};

class EndlessGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EndlessGame(const EndlessSetup& setup);
    ~EndlessGame();
    EndlessGame(const EndlessGame&) = delete;
    EndlessGame& operator=(const EndlessGame&) = delete;

    // Fires `balls` balls at once, spread over the field below the bricks, then lets them fly for
    // `settleFrames` frames (contacts, pools and caches warm; by default past the 10 s after which
    // the speed-up button pops up).
    void LaunchVolley(int balls, int settleFrames = 660);
    // Fires `balls` balls through the launcher at `degrees`, as a release of a drag does, and steps
    // until every one is in flight and the speed-up button has popped up.
    void FireFromLauncher(int balls, float degrees);
    // Opens the one-more-chance pop-up with every digit its seconds will show drawn once, as a
    // countdown seen before has, and steps until it has opened and its ring has begun to empty.
    void OpenOneMoreChance();
    FrameCost Frame() { return mProbe->Frame(kFrame); }
    void Step(int frames) { mScene->Step(frames, kFrame); }

    engine::Scene& scene() { return *mScene; }
    UIControl* control() const { return mControl; }
    UIGame* game() const { return mControl->uiGame; }
    Player* player() const { return game()->mPlayer; }
    int bricksOnBoard() const;
    // Sprite textures baked so far by the renderer (0 without one).
    std::int64_t bakes() const;
    // Changing fills painted again so far (0 without a renderer).
    std::int64_t repaints() const;

private:
    void KeepVolleyInFlight();

    TempStore mStore;
    std::unique_ptr<engine::Scene> mScene;
    std::unique_ptr<FrameProbe> mProbe;
    UIControl* mControl = nullptr;
    int mFloors = 0;
    bool mBricks = true;
};

}  // namespace bench
