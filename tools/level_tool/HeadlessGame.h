// The game's scene built headless for the level tool: a 720 x 1280 screen, the store in a folder of
// the tool's own, 1/60 s of game time per step. The constructor goes through the start-up and home
// as a player would, into the mode it is given, and returns once that mode's first screen is up (the
// game screen, or the calendar of the daily mode).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/Define.h"
#include "engine/store/PrefsStore.h"

namespace engine {
class Scene;
}
class UIControl;

class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    HeadlessGame(const std::string& storeFolder, GameMode mode, engine::PrefsStore::Access access);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Step(int frames);
    // Steps until done() answers true, at most maxFrames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    UIControl& control() const { return *mControl; }

private:
    std::unique_ptr<engine::Scene> mScene;
    UIControl* mControl = nullptr;
};
