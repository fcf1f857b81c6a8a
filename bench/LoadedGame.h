// The whole game built as the program builds it and loaded to its home screen (or left on its
// loading screen), on a fixed day (2019-03-15), optionally drawn (DrawTarget) with probes around the
// drawing (FrameProbe).
#pragma once

#include <memory>

#include "DrawTarget.h"
#include "FrameProbe.h"
#include "engine/core/Scene.h"

class UIControl;

namespace bench {

class LoadedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit LoadedGame(bool draw) : LoadedGame(draw ? DrawTarget::Offscreen : DrawTarget::None) {}
    enum class Until { Home, Loading };
    explicit LoadedGame(DrawTarget target, Until until = Until::Home);
    ~LoadedGame();
    LoadedGame(const LoadedGame&) = delete;
    LoadedGame& operator=(const LoadedGame&) = delete;

    engine::Scene& scene() { return *mScene; }
    UIControl& control() { return *mControl; }
    // One frame, measured (drawn games only).
    FrameCost Frame() { return mProbe->Frame(kFrame); }
    void Step(int frames) { mScene->Step(frames, kFrame); }

private:
    std::unique_ptr<engine::Scene> mScene = std::make_unique<engine::Scene>();
    std::unique_ptr<FrameProbe> mProbe;
    UIControl* mControl = nullptr;
};

}  // namespace bench
